#ifndef TESMERA_LIB_MATH_VECTOR3_H
#define TESMERA_LIB_MATH_VECTOR3_H

#include <cmath>
#include <ostream>

namespace tesmera_lib {
namespace math {

// Spatial vector; used with T = double throughout the agent.
template <typename T>
struct Vector3 {
    T x;
    T y;
    T z;

    Vector3() : x(0), y(0), z(0) {}
    Vector3(T x, T y, T z) : x(x), y(y), z(z) {}

    // No component is NaN or infinite.
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    Vector3 operator+(const Vector3& other) const { return Vector3(x + other.x, y + other.y, z + other.z); }
    Vector3 operator-(const Vector3& other) const { return Vector3(x - other.x, y - other.y, z - other.z); }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }
    Vector3 operator*(T factor) const { return Vector3(x * factor, y * factor, z * factor); }
    Vector3 operator/(T divisor) const { return Vector3(x / divisor, y / divisor, z / divisor); }

    Vector3& operator+=(const Vector3& other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    Vector3& operator*=(T factor) {
        x *= factor;
        y *= factor;
        z *= factor;
        return *this;
    }
    Vector3& operator/=(T divisor) {
        x /= divisor;
        y /= divisor;
        z /= divisor;
        return *this;
    }

    bool operator==(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const Vector3& other) const { return !(*this == other); }

    // Component by index: 0 = x, 1 = y, 2 = z.
    T& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    const T& operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // The square sum is formed in double, but the root is taken in single
    // precision: every distance in the agent carries about 7 significant
    // digits, and the models were tuned with exactly these values.
    T abs() const {
        float squareSum = static_cast<float>(x * x + y * y + z * z);
        return static_cast<T>(std::sqrt(squareSum));
    }

    // In place, by the single-precision length; a zero vector is left as it is.
    Vector3 normalize() {
        T length = abs();
        if (length != 0) {
            *this /= length;
        }
        return *this;
    }
};

template <typename T>
Vector3<T> operator*(T factor, const Vector3<T>& v) {
    return v * factor;
}

template <typename T>
std::ostream& operator<<(std::ostream& out, const Vector3<T>& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace math
} // namespace tesmera_lib

#endif
