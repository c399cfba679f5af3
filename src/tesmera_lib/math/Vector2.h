/*
 * A value type for planar vectors. It provides component-wise arithmetic, exact equality, length,
 * normalisation, a quarter turn, scalar-first multiplication and stream output. normalize and
 * rotateLeft change the vector in place and return a copy of the result, not a reference to it.
 */
#ifndef TESMERA_LIB_MATH_VECTOR2_H
#define TESMERA_LIB_MATH_VECTOR2_H

#include <cmath>
#include <ostream>

namespace tesmera_lib {
namespace math {

// Planar vector; used with T = double throughout the agent.
template <typename T>
struct Vector2 {
    T x;
    T y;

    Vector2() : x(0), y(0) {}
    Vector2(T x, T y) : x(x), y(y) {}

    Vector2 operator+(const Vector2& other) const { return Vector2(x + other.x, y + other.y); }
    Vector2 operator-(const Vector2& other) const { return Vector2(x - other.x, y - other.y); }
    Vector2 operator-() const { return Vector2(-x, -y); }
    Vector2 operator*(T factor) const { return Vector2(x * factor, y * factor); }
    Vector2 operator/(T divisor) const { return Vector2(x / divisor, y / divisor); }

    Vector2& operator+=(const Vector2& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    Vector2& operator*=(T factor) {
        x *= factor;
        y *= factor;
        return *this;
    }
    Vector2& operator/=(T divisor) {
        x /= divisor;
        y /= divisor;
        return *this;
    }

    // Comparison is exact, so vectors that differ only by rounding count as unequal.
    bool operator==(const Vector2& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vector2& other) const { return !(*this == other); }

    // Full double precision (unlike Vector3::abs).
    T abs() const { return std::sqrt(x * x + y * y); }

    // In place; a zero vector is left as it is.
    Vector2 normalize() {
        T length = abs();
        // Skipping zero length avoids 0/0 turning both components into NaN.
        if (length != 0) {
            *this /= length;
        }
        return *this;
    }

    // Turns by +90 degrees in place.
    Vector2 rotateLeft() {
        T oldX = x;
        // (x, y) becomes (-y, x), so (1, 0) turns into (0, 1).
        x = -y;
        y = oldX;
        return *this;
    }
};

// Lets a factor stand on the left. T is deduced from both arguments, so the factor must have the
// vector's own type; for Vector2<double> write 2.0, not 2.
template <typename T>
Vector2<T> operator*(T factor, const Vector2<T>& v) {
    return v * factor;
}

template <typename T>
std::ostream& operator<<(std::ostream& out, const Vector2<T>& v) {
    return out << "(" << v.x << ", " << v.y << ")";
}

} // namespace math
} // namespace tesmera_lib

#endif
