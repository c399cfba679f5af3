#ifndef TESMERA_LIB_MATH_POSE3D_H
#define TESMERA_LIB_MATH_POSE3D_H

#include <ostream>

#include "tesmera_lib/math/RotationMatrix.h"
#include "tesmera_lib/math/Vector3.h"

namespace tesmera_lib {
namespace math {

// Rigid transform: maps a point p of the frame it describes to R*p + t in the
// reference frame.
class Pose3D {
public:
    RotationMatrix rotation;
    Vector3<double> translation;

    // Identity rotation, zero translation.
    Pose3D() = default;
    Pose3D(const RotationMatrix& rotation, const Vector3<double>& translation)
        : rotation(rotation), translation(translation) {}
    explicit Pose3D(const RotationMatrix& rotation) : rotation(rotation) {}
    explicit Pose3D(const Vector3<double>& translation) : translation(translation) {}
    Pose3D(double x, double y, double z) : translation(x, y, z) {}

    // Apply to a point.
    Vector3<double> operator*(const Vector3<double>& point) const { return rotation * point + translation; }

    // This pose, then other expressed in this pose's frame.
    Pose3D operator*(const Pose3D& other) const {
        return Pose3D(rotation * other.rotation, rotation * other.translation + translation);
    }
    Pose3D& operator*=(const Pose3D& other) { return *this = *this * other; }

    bool operator==(const Pose3D& other) const {
        return rotation == other.rotation && translation == other.translation;
    }
    bool operator!=(const Pose3D& other) const { return !(*this == other); }

    // Rotation R^T, translation -R^T * t.
    Pose3D inverse() const;
    Pose3D& invert() { return *this = inverse(); }

    // Moves the origin by an offset given in the pose's own frame.
    Pose3D& translate(const Vector3<double>& offset) {
        translation += rotation * offset;
        return *this;
    }
    Pose3D& translate(double x, double y, double z) { return translate(Vector3<double>(x, y, z)); }

    // Rotates about the pose's own axes (R <- R * r); the origin stays.
    Pose3D& rotate(const RotationMatrix& r) {
        rotation *= r;
        return *this;
    }
    Pose3D& rotateX(double angle) {
        rotation.rotateX(angle);
        return *this;
    }
    Pose3D& rotateY(double angle) {
        rotation.rotateY(angle);
        return *this;
    }
    Pose3D& rotateZ(double angle) {
        rotation.rotateZ(angle);
        return *this;
    }
};

std::ostream& operator<<(std::ostream& out, const Pose3D& pose);

} // namespace math
} // namespace tesmera_lib

#endif
