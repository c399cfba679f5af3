#ifndef TESMERA_LIB_MATH_MATRIX3X3_H
#define TESMERA_LIB_MATH_MATRIX3X3_H

#include <ostream>

#include "tesmera_lib/math/Vector3.h"

namespace tesmera_lib {
namespace math {

// 3x3 matrix stored as three column vectors; element (row r, column c) is
// component r of column c. Used with T = double.
template <typename T>
struct Matrix3x3 {
    Vector3<T> c0;
    Vector3<T> c1;
    Vector3<T> c2;

    // The identity.
    Matrix3x3() : c0(1, 0, 0), c1(0, 1, 0), c2(0, 0, 1) {}
    Matrix3x3(const Vector3<T>& c0, const Vector3<T>& c1, const Vector3<T>& c2) : c0(c0), c1(c1), c2(c2) {}

    // Column by index.
    Vector3<T>& operator[](int column) { return column == 0 ? c0 : (column == 1 ? c1 : c2); }
    const Vector3<T>& operator[](int column) const { return column == 0 ? c0 : (column == 1 ? c1 : c2); }

    // Element (row, column).
    T& operator()(int row, int column) { return (*this)[column][row]; }
    const T& operator()(int row, int column) const { return (*this)[column][row]; }

    Vector3<T> operator*(const Vector3<T>& v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }

    Matrix3x3 operator*(const Matrix3x3& other) const {
        return Matrix3x3(*this * other.c0, *this * other.c1, *this * other.c2);
    }

    Matrix3x3& operator*=(const Matrix3x3& other) { return *this = *this * other; }

    Matrix3x3 transpose() const {
        return Matrix3x3(Vector3<T>(c0.x, c1.x, c2.x), Vector3<T>(c0.y, c1.y, c2.y),
                         Vector3<T>(c0.z, c1.z, c2.z));
    }

    bool operator==(const Matrix3x3& other) const { return c0 == other.c0 && c1 == other.c1 && c2 == other.c2; }
    bool operator!=(const Matrix3x3& other) const { return !(*this == other); }
};

template <typename T>
std::ostream& operator<<(std::ostream& out, const Matrix3x3<T>& m) {
    return out << "[" << m.c0 << ", " << m.c1 << ", " << m.c2 << "]";
}

} // namespace math
} // namespace tesmera_lib

#endif
