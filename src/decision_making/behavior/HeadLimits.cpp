/*
 * Keeps head angles inside the neck's stops. Pan is wrapped, then clamped, and tilt is only
 * clamped. contains tests a pair without changing it.
 */
#include "decision_making/behavior/HeadLimits.h"

#include <algorithm>
#include <cmath>

#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::MathUtils;

double HeadLimits::pan(double pan) {
    // std::remainder returns [-π, π], and lifting -π to π leaves (-π, π]. So 3π/2 becomes -π/2,
    // and ±π clamps to +PAN_LIMIT.
    double wrapped = std::remainder(pan, MathUtils::TWO_PI);
    if (wrapped <= -MathUtils::PI) {
        wrapped += MathUtils::TWO_PI;
    }
    return std::clamp(wrapped, -PAN_LIMIT, PAN_LIMIT);
}

double HeadLimits::tilt(double tilt) {
    return std::clamp(tilt, TILT_MIN_LIMIT, TILT_MAX_LIMIT);
}

bool HeadLimits::contains(double pan, double tilt) {
    return std::fabs(pan) <= PAN_LIMIT && tilt >= TILT_MIN_LIMIT && tilt <= TILT_MAX_LIMIT;
}

} // namespace behavior
} // namespace decision_making
