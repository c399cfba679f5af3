/*
 * Keeps an exponential moving average of accelerometer readings, started from the first finite
 * reading.
 */
#include "SmoothedAcceleration.h"

#include <cmath>

namespace motion_lab {

SmoothedAcceleration::SmoothedAcceleration(double newestWeight) : newestWeight(newestWeight) {}

bool SmoothedAcceleration::add(const tesmera_lib::math::Vector3<double> &reading) {
    // A reading with a NaN or infinite axis is refused and leaves the average unchanged.
    if (!std::isfinite(reading.x) || !std::isfinite(reading.y) || !std::isfinite(reading.z)) {
        return false;
    }
    if (!known) {
        smoothed = reading;
        known = true;
    } else {
        // With a weight of 0.2, an average of 0 and a reading of 10 give 2.
        smoothed = smoothed * (1.0 - newestWeight) + reading * newestWeight;
    }
    return true;
}

} // namespace motion_lab
