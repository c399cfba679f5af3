#ifndef TESMERA_LIB_GEOMETRY_DELAUNAY_VECTOR2D_H
#define TESMERA_LIB_GEOMETRY_DELAUNAY_VECTOR2D_H

namespace tesmera_lib {
namespace geometry {

// Planar point of the triangulation (m). A computation that has no answer
// (parallel lines, a degenerate triangle) returns invalid(), whose
// coordinates are ERROR_VALUE.
struct Vector2D {
    // A large finite value, not the largest double: isValid compares with it
    // exactly.
    static constexpr double ERROR_VALUE = 1.79769e+308;
    // Below this a cross product or determinant counts as zero.
    static constexpr double EPSILON = 1e-10;

    double x = 0.0;
    double y = 0.0;

    constexpr Vector2D() = default;
    constexpr Vector2D(double x, double y) : x(x), y(y) {}

    static constexpr Vector2D invalid() { return Vector2D(ERROR_VALUE, ERROR_VALUE); }
    constexpr bool isValid() const { return x != ERROR_VALUE && y != ERROR_VALUE; }

    constexpr Vector2D operator+(const Vector2D &other) const { return Vector2D(x + other.x, y + other.y); }
    constexpr Vector2D operator-(const Vector2D &other) const { return Vector2D(x - other.x, y - other.y); }
    constexpr Vector2D operator*(double factor) const { return Vector2D(x * factor, y * factor); }
    constexpr bool operator==(const Vector2D &other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Vector2D &other) const { return !(*this == other); }

    // Squared length (m^2).
    constexpr double r2() const { return x * x + y * y; }
    constexpr double dist2(const Vector2D &other) const { return (*this - other).r2(); }
    double dist(const Vector2D &other) const;
    // z of the cross product: positive when other lies counter-clockwise.
    constexpr double outerProduct(const Vector2D &other) const { return x * other.y - y * other.x; }
    constexpr double innerProduct(const Vector2D &other) const { return x * other.x + y * other.y; }
};

} // namespace geometry
} // namespace tesmera_lib

#endif
