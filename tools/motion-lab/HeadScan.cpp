/*
 * Checks a head scan's amplitude, tilt and period against the neck's stops and the joint's top
 * speed once, at construction, then maps any time since the start to a pan angle and a look
 * request. Nothing changes after construction, so times may be asked for in any order.
 */
#include "HeadScan.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "representations/TesmeraConstants.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

using tesmera_lib::math::MathUtils;

HeadScan::HeadScan(double amplitude, double period, double tilt)
    : amplitude(amplitude), period(period), tiltAngle(tilt) {
    // Written as a negated range so that NaN, for which every comparison is false, is rejected
    // too.
    if (!(amplitude >= 0.0 && amplitude <= MAX_PAN)) {
        throw std::invalid_argument("a head scan's amplitude must be from 0 to " + std::to_string(MAX_PAN) +
                                    " rad, not " + std::to_string(amplitude));
    }
    if (!(std::fabs(tilt) <= MAX_TILT)) {
        throw std::invalid_argument("a head scan's tilt must be within ±" + std::to_string(MAX_TILT) + " rad, not " +
                                    std::to_string(tilt));
    }
    if (!(period > 0.0) || !std::isfinite(period)) {
        throw std::invalid_argument("a head scan's period must be positive, not " + std::to_string(period));
    }
    // The pan A·sin(2πt/T) turns fastest as it crosses straight ahead, at 2πA/T; the defaults give
    // 2π·1.571/4 ≈ 2.47 rad/s.
    const double fastestPan = MathUtils::TWO_PI * amplitude / period;
    if (fastestPan > representations::TesmeraConstants::DEFAULT_JOINT_MAX_SPEED) {
        throw std::invalid_argument("a head scan that pans at up to " + std::to_string(fastestPan) +
                                    " rad/s is faster than the neck turns");
    }
}

double HeadScan::pan(double secondsSinceStart) const {
    // With the default 4 s period the pan is 0 at t = 0, 2 and 4 s, +amplitude (left) at 1 s and
    // −amplitude at 3 s.
    return amplitude * std::sin(MathUtils::TWO_PI * secondsSinceStart / period);
}

control::LookRequest HeadScan::at(double secondsSinceStart) const {
    return control::LookRequest(pan(secondsSinceStart), tiltAngle);
}

} // namespace motion_lab
