#ifndef MOTION_LAB_SMOOTHEDACCELERATION_H
#define MOTION_LAB_SMOOTHEDACCELERATION_H

#include "tesmera_lib/math/Vector3.h"

namespace motion_lab {

// The accelerometer (m/s^2) smoothed exponentially over a few cycles: single
// readings jump with every footstep. A reading with a NaN or infinite
// component is skipped and the smoothed value keeps its last finite state;
// blended in, one such reading would poison every later value of the session.
class SmoothedAcceleration {
public:
    // newestWeight: share of each new reading in the smoothed value, in (0, 1].
    explicit SmoothedAcceleration(double newestWeight);

    // The first finite reading is taken as it is. False when the reading was
    // skipped.
    bool add(const tesmera_lib::math::Vector3<double> &reading);

    // Zero until the first finite reading.
    const tesmera_lib::math::Vector3<double> &value() const { return smoothed; }

private:
    double newestWeight;
    tesmera_lib::math::Vector3<double> smoothed;
    bool known = false;
};

} // namespace motion_lab

#endif
