/*
 * Builds rotation matrices from angles about x, y and z, from an axis and angle, or from a
 * rotation vector. It rotates them in place about their own axes and reads angles back out. The
 * constructors fill the three columns directly. rotateX, rotateY and rotateZ change only the two
 * columns an elementary rotation mixes, and save the old column first because the second update
 * still needs it. The angle readers normalise pairs of elements; the angle-axis readers start from
 * the trace, clamped through the shared Range.
 */
#include "tesmera_lib/math/RotationMatrix.h"

#include <cmath>

#include "tesmera_lib/math/Range.h"

namespace tesmera_lib {
namespace math {

namespace {

// Square root in single precision, widened back: the angle extraction was
// tuned with this rounding.
double singlePrecisionNorm(double a, double b) {
    return static_cast<double>(std::sqrt(static_cast<float>(a * a + b * b)));
}

const Range<double>& cosineRange() {
    static const Range<double> range(-1.0, 1.0);
    return range;
}

} // namespace

RotationMatrix::RotationMatrix(double x, double y, double z) {
    const double cx = std::cos(x);
    const double sx = std::sin(x);
    const double cy = std::cos(y);
    const double sy = std::sin(y);
    const double cz = std::cos(z);
    const double sz = std::sin(z);
    // Each column holds a row of Rz*Ry*Rx. With all angles zero, the columns are (1,0,0), (0,1,0)
    // and (0,0,1).
    c0 = Vector3<double>(cz * cy, cz * sy * sx - sz * cx, cz * sy * cx + sz * sx);
    c1 = Vector3<double>(sz * cy, sz * sy * sx + cz * cx, sz * sy * cx - cz * sx);
    c2 = Vector3<double>(-sy, cy * sx, cy * cx);
}

RotationMatrix::RotationMatrix(const Vector3<double>& axis, double angle) {
    Vector3<double> unit = axis;
    // A zero axis leaves x=y=z=0, so the result is cos(angle) times the identity. For the
    // rotation-vector constructor the angle is then 0, which gives the identity.
    unit.normalize();
    const double x = unit.x;
    const double y = unit.y;
    const double z = unit.z;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // Rows of the Rodrigues matrix, stored by column.
    c0 = Vector3<double>(x * x * t + c, x * y * t + z * s, x * z * t - y * s);
    c1 = Vector3<double>(x * y * t - z * s, y * y * t + c, y * z * t + x * s);
    c2 = Vector3<double>(x * z * t + y * s, y * z * t - x * s, z * z * t + c);
}

RotationMatrix::RotationMatrix(const Vector3<double>& rotationVector)
    : RotationMatrix(rotationVector, rotationVector.abs()) {}

RotationMatrix& RotationMatrix::rotateX(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Vector3<double> oldC1 = c1;
    // Post-multiplying by Rx mixes only columns 1 and 2. With angle pi/2, c1 becomes the old c2
    // and c2 becomes the old -c1.
    c1 = c1 * c + c2 * s;
    c2 = c2 * c - oldC1 * s;
    return *this;
}

RotationMatrix& RotationMatrix::rotateY(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Vector3<double> oldC0 = c0;
    c0 = c0 * c - c2 * s;
    c2 = c2 * c + oldC0 * s;
    return *this;
}

RotationMatrix& RotationMatrix::rotateZ(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Vector3<double> oldC0 = c0;
    c0 = c0 * c + c1 * s;
    c1 = c1 * c - oldC0 * s;
    return *this;
}

double RotationMatrix::getXAngle() const {
    // m22 = c2.z, m12 = c2.y
    const double norm = singlePrecisionNorm(c2.z, c2.y);
    // When both elements are zero the angle is undefined, so 0 is returned instead of dividing by
    // zero.
    if (norm == 0.0) {
        return 0.0;
    }
    const double angle = std::acos(c2.z / norm);
    // The acos gives the magnitude in [0, pi], and the sign of the other element chooses the
    // direction.
    return c2.y > 0 ? -angle : angle;
}

double RotationMatrix::getYAngle() const {
    // m20 = c0.z, m00 = c0.x
    const double norm = singlePrecisionNorm(c0.z, c0.x);
    if (norm == 0.0) {
        return 0.0;
    }
    const double angle = std::acos(c0.x / norm);
    return c0.z > 0 ? -angle : angle;
}

double RotationMatrix::getZAngle() const {
    // m10 = c0.y, m00 = c0.x
    const double norm = singlePrecisionNorm(c0.y, c0.x);
    if (norm == 0.0) {
        return 0.0;
    }
    const double angle = std::acos(c0.x / norm);
    return c0.y < 0 ? -angle : angle;
}

void RotationMatrix::getAngleAxis(Vector3<double>& axis, double& angle) const {
    // The trace equals 1 + 2cos(angle). Clamping keeps rounding just outside [-1, 1] from turning
    // acos into NaN.
    const double cosAngle = cosineRange().limit((c0.x + c1.y + c2.z - 1.0) / 2.0);
    angle = std::acos(cosAngle);
    // Near zero the antisymmetric part is too small to give a direction, so the x axis is used.
    if (std::fabs(angle) < 1e-18) {
        axis = Vector3<double>(1.0, 0.0, 0.0);
    } else {
        // (m21 - m12, m02 - m20, m10 - m01); zero for a half turn and left so.
        axis = Vector3<double>(c1.z - c2.y, c2.x - c0.z, c0.y - c1.x);
        axis.normalize();
    }
}

Vector3<double> RotationMatrix::getAngleAxis() const {
    const double cosAngle = cosineRange().limit((c0.x + c1.y + c2.z - 1.0) * 0.5);
    const double angle = std::acos(cosAngle);
    if (angle == 0.0) {
        return Vector3<double>();
    }
    // The antisymmetric part is 2 sin(angle) times the unit axis, so this scaling yields axis
    // times angle. For a quarter turn about z, the trace is 1, the angle is pi/2, and
    // (0,0,2)*(pi/4) gives (0,0,pi/2).
    return Vector3<double>(c1.z - c2.y, c2.x - c0.z, c0.y - c1.x) * (angle / (2.0 * std::sin(angle)));
}

} // namespace math
} // namespace tesmera_lib
