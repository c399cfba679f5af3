/*
 * Out-of-line members of the rigid transform: the inverse, built from the transposed rotation, and
 * text output.
 */
#include "tesmera_lib/math/Pose3D.h"

namespace tesmera_lib {
namespace math {

Pose3D Pose3D::inverse() const {
    const RotationMatrix inverseRotation = rotation.inverse();
    return Pose3D(inverseRotation, -(inverseRotation * translation));
}

std::ostream& operator<<(std::ostream& out, const Pose3D& pose) {
    return out << "Pose3D(rotation " << pose.rotation << ", translation " << pose.translation << ")";
}

} // namespace math
} // namespace tesmera_lib
