/*
 * Checks a pose's three components for NaN and raises on any; otherwise it returns false, never
 * true.
 */
#include "utils/PoseGuard.h"

#include <cmath>
#include <stdexcept>

namespace utils {

bool isPose2DNotANumber(const tesmera_lib::math::Pose2D &pose) {
    if (std::isnan(pose.translationX) || std::isnan(pose.translationY) || std::isnan(pose.psi)) {
        throw std::runtime_error("nan");
    }
    return false;
}

} // namespace utils
