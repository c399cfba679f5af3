#ifndef REPRESENTATIONS_FINITEPOSE_H
#define REPRESENTATIONS_FINITEPOSE_H

#include <cmath>

#include "tesmera_lib/math/Pose2D.h"

namespace representations {

// Whether all three entries of a pose are finite: the records hold no other.
inline bool isFinitePose(const tesmera_lib::math::Pose2D &pose) {
    return std::isfinite(pose.psi) && std::isfinite(pose.translationX) && std::isfinite(pose.translationY);
}

// Stores value into field unless it is not finite; tells whether it did.
inline bool assignIfFinite(tesmera_lib::math::Pose2D &field, const tesmera_lib::math::Pose2D &value) {
    if (!isFinitePose(value)) {
        return false;
    }
    field = value;
    return true;
}

} // namespace representations

#endif
