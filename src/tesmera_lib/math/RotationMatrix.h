#ifndef TESMERA_LIB_MATH_ROTATIONMATRIX_H
#define TESMERA_LIB_MATH_ROTATIONMATRIX_H

#include "tesmera_lib/math/Matrix3x3.h"
#include "tesmera_lib/math/Vector3.h"

namespace tesmera_lib {
namespace math {

// A Matrix3x3<double> meant to hold a rotation; applied to a vector as M * v.
class RotationMatrix : public Matrix3x3<double> {
public:
    // The identity.
    RotationMatrix() = default;
    RotationMatrix(const Matrix3x3<double>& m) : Matrix3x3<double>(m) {}
    RotationMatrix(const Vector3<double>& c0, const Vector3<double>& c1, const Vector3<double>& c2)
        : Matrix3x3<double>(c0, c1, c2) {}

    // From angles about x, y and z (radians): the transpose of Rz(z)*Ry(y)*Rx(x).
    RotationMatrix(double x, double y, double z);

    // Right-handed rotation by angle about axis; the axis is normalised first
    // (a zero axis stays zero).
    RotationMatrix(const Vector3<double>& axis, double angle);

    // From a rotation vector: angle = its length, axis = its direction; the
    // zero vector gives the identity.
    explicit RotationMatrix(const Vector3<double>& rotationVector);

    RotationMatrix operator*(const RotationMatrix& other) const {
        return RotationMatrix(Matrix3x3<double>::operator*(other));
    }
    Vector3<double> operator*(const Vector3<double>& v) const { return Matrix3x3<double>::operator*(v); }
    RotationMatrix& operator*=(const RotationMatrix& other) { return *this = *this * other; }

    // The inverse of a rotation is its transpose.
    RotationMatrix inverse() const { return RotationMatrix(transpose()); }
    RotationMatrix& invert() { return *this = inverse(); }

    // Post-multiply by an elementary rotation about the matrix's own axis;
    // return the matrix itself so calls can be chained.
    RotationMatrix& rotateX(double angle);
    RotationMatrix& rotateY(double angle);
    RotationMatrix& rotateZ(double angle);

    // Rotation angles about the reference axes. The norm is taken in single
    // precision and the cosine ratio is not clamped, so rounding may yield
    // NaN: callers that pass the angle on must check for it.
    double getXAngle() const;
    double getYAngle() const;
    double getZAngle() const;

    // Angle in [0, pi] and unit axis; (1, 0, 0) for a (near) zero angle.
    void getAngleAxis(Vector3<double>& axis, double& angle) const;
    // Rotation vector: axis times angle; zero for the identity.
    Vector3<double> getAngleAxis() const;
};

} // namespace math
} // namespace tesmera_lib

#endif
