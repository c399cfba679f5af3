#ifndef MOTION_LAB_HEADSCAN_H
#define MOTION_LAB_HEADSCAN_H

#include "control/LookRequest.h"

namespace motion_lab {

// Pans the head from side to side at a steady tilt, so that vision sweeps
// the field around the robot while it stands or walks. The pan is a sine of
// the time since the scan began (straight ahead at the start, then left
// first), so a trial asks for it anew every cycle and a test can check any
// moment. Radians and seconds; pan positive to the left, as the neck yaw.
class HeadScan {
public:
    // The server stops the neck yaw at ±119.5° and the pitch at about 30°
    // down and 38° up (rsg/agent/nao/naoneckhead.rsg).
    static constexpr double MAX_PAN = 2.085;
    static constexpr double MAX_TILT = 0.5;
    // ±90°: with the camera's 120° field of view the scan sees all around but
    // a 60° wedge behind, and keeps clear of the neck's stops.
    static constexpr double DEFAULT_AMPLITUDE = 1.5707963267948966;
    static constexpr double DEFAULT_PERIOD = 4.0;
    static constexpr double DEFAULT_TILT = 0.0;

    // Throws std::invalid_argument for an amplitude or tilt beyond the neck's
    // stops, a period that is not positive, or a scan whose fastest pan
    // (2 pi amplitude / period) the joint controller cannot follow.
    explicit HeadScan(double amplitude = DEFAULT_AMPLITUDE, double period = DEFAULT_PERIOD,
                      double tilt = DEFAULT_TILT);

    double pan(double secondsSinceStart) const;
    double tilt() const { return tiltAngle; }
    control::LookRequest at(double secondsSinceStart) const;

private:
    double amplitude;
    double period;
    double tiltAngle;
};

} // namespace motion_lab

#endif
