/*
 * Checks the value semantics of Vector2 and Vector3: a zero default, component-wise arithmetic,
 * compound operators that change the vector and return it, length, in-place normalization and the
 * Vector2 quarter turn. Vector2 length is exact in double precision. Vector3 length is a float
 * square root widened to double, and normalization divides by that length.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tesmera_lib/math/Vector2.h"
#include "tesmera_lib/math/Vector3.h"

using tesmera_lib::math::Vector2;
using tesmera_lib::math::Vector3;

TEST(Vector2Test, DefaultIsZero) {
    Vector2<double> v;
    EXPECT_EQ(0.0, v.x);
    EXPECT_EQ(0.0, v.y);
}

TEST(Vector2Test, ArithmeticIsComponentWise) {
    const Vector2<double> a(1.5, -2.0);
    const Vector2<double> b(0.5, 4.0);
    EXPECT_EQ(Vector2<double>(2.0, 2.0), a + b);
    EXPECT_EQ(Vector2<double>(1.0, -6.0), a - b);
    EXPECT_EQ(Vector2<double>(3.0, -4.0), a * 2.0);
    EXPECT_EQ(Vector2<double>(3.0, -4.0), 2.0 * a);
    EXPECT_EQ(Vector2<double>(0.75, -1.0), a / 2.0);
}

TEST(Vector2Test, CompoundOperatorsWorkInPlaceAndReturnTheVector) {
    Vector2<double> v(1.0, 2.0);
    // Comparing addresses shows the operator returns a reference to v itself, not a copy.
    EXPECT_EQ(&v, &(v += Vector2<double>(1.0, 1.0)));
    EXPECT_EQ(Vector2<double>(2.0, 3.0), v);
    EXPECT_EQ(&v, &(v -= Vector2<double>(0.5, 0.5)));
    EXPECT_EQ(Vector2<double>(1.5, 2.5), v);
    EXPECT_EQ(&v, &(v *= 2.0));
    EXPECT_EQ(Vector2<double>(3.0, 5.0), v);
    EXPECT_EQ(&v, &(v /= 4.0));
    EXPECT_EQ(Vector2<double>(0.75, 1.25), v);
}

TEST(Vector2Test, LengthIsInDoublePrecision) {
    EXPECT_EQ(5.0, Vector2<double>(3.0, 4.0).abs());
    EXPECT_EQ(std::sqrt(2.0), Vector2<double>(1.0, 1.0).abs());
}

TEST(Vector2Test, NormalizeChangesInPlaceAndReturnsACopy) {
    Vector2<double> v(3.0, 4.0);
    // normalize changes v in place and also returns the new value.
    Vector2<double> copy = v.normalize();
    EXPECT_DOUBLE_EQ(0.6, v.x);
    EXPECT_DOUBLE_EQ(0.8, v.y);
    EXPECT_EQ(v, copy);

    // A zero vector has no direction; normalize leaves it at zero and returns zero, with no NaN.
    Vector2<double> zero;
    EXPECT_EQ(Vector2<double>(0.0, 0.0), zero.normalize());
    EXPECT_EQ(Vector2<double>(0.0, 0.0), zero);
}

TEST(Vector2Test, RotateLeftTurnsByAQuarterCounterClockwise) {
    Vector2<double> v(1.0, 0.0);
    Vector2<double> copy = v.rotateLeft();
    EXPECT_EQ(Vector2<double>(0.0, 1.0), v);
    EXPECT_EQ(v, copy);
    v.rotateLeft();
    EXPECT_EQ(Vector2<double>(-1.0, 0.0), v);
    // The quarter turn maps (x, y) to (-y, x), so (3, 4) becomes (-4, 3).
    EXPECT_EQ(Vector2<double>(-4.0, 3.0), Vector2<double>(3.0, 4.0).rotateLeft());
}

TEST(Vector3Test, DefaultIsZeroAndArithmeticIsComponentWise) {
    EXPECT_EQ(Vector3<double>(0.0, 0.0, 0.0), Vector3<double>());
    const Vector3<double> a(1.0, 2.0, 3.0);
    const Vector3<double> b(0.5, -1.0, 2.0);
    EXPECT_EQ(Vector3<double>(1.5, 1.0, 5.0), a + b);
    EXPECT_EQ(Vector3<double>(0.5, 3.0, 1.0), a - b);
    EXPECT_EQ(Vector3<double>(2.0, 4.0, 6.0), a * 2.0);
    EXPECT_EQ(Vector3<double>(0.5, 1.0, 1.5), a / 2.0);
    EXPECT_EQ(Vector3<double>(-1.0, -2.0, -3.0), -a);
}

TEST(Vector3Test, CompoundOperatorsWorkInPlaceAndReturnTheVector) {
    Vector3<double> v(1.0, 2.0, 3.0);
    EXPECT_EQ(&v, &(v += Vector3<double>(1.0, 1.0, 1.0)));
    EXPECT_EQ(&v, &(v -= Vector3<double>(0.0, 1.0, 2.0)));
    EXPECT_EQ(&v, &(v *= 3.0));
    EXPECT_EQ(&v, &(v /= 2.0));
    // Step by step the vector becomes (2, 3, 4), then (2, 2, 2), then (6, 6, 6), then (3, 3, 3).
    EXPECT_EQ(Vector3<double>(3.0, 3.0, 3.0), v);
}

TEST(Vector3Test, LengthIsTakenInSinglePrecision) {
    // sqrt(3) as a float, not 1.7320508075688772.
    EXPECT_EQ(1.7320507764816284, Vector3<double>(1.0, 1.0, 1.0).abs());
    // The squares are summed in double, and only the sum is rounded to float before the root.
    EXPECT_EQ(static_cast<double>(std::sqrt(static_cast<float>(0.01 + 0.04 + 0.09))),
              Vector3<double>(0.1, 0.2, 0.3).abs());
    // 9 + 16 + 144 = 169, whose root 13 is exact in float too.
    EXPECT_EQ(13.0, Vector3<double>(3.0, 4.0, 12.0).abs());
}

TEST(Vector3Test, NormalizeUsesTheSinglePrecisionLengthAndLeavesZeroAlone) {
    Vector3<double> v(1.0, 1.0, 1.0);
    Vector3<double> copy = v.normalize();
    // Each component is divided by the float length of sqrt(3), not the double one.
    EXPECT_EQ(1.0 / 1.7320507764816284, v.x);
    EXPECT_EQ(v, copy);

    Vector3<double> zero;
    EXPECT_EQ(Vector3<double>(), zero.normalize());
}
