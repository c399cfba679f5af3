/*
 * Checks the column layout and products of Matrix3x3, the clamping of Range, and how
 * RotationMatrix builds and decomposes rotations: incremental rotations about local axes, the
 * axis-angle, three-angle and rotation-vector constructors, angle extraction and angle-axis
 * recovery. Expected matrices come from elementary rotations written out independently of the
 * class. Matrices are compared column by column with an absolute tolerance, so a failure names the
 * column and both vectors. Tolerances near 1e-15 mark double-precision paths, while about 1e-7
 * marks results that pass through a single-precision vector length.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tesmera_lib/math/Matrix3x3.h"
#include "tesmera_lib/math/Range.h"
#include "tesmera_lib/math/RotationMatrix.h"

using tesmera_lib::math::Matrix3x3;
using tesmera_lib::math::Range;
using tesmera_lib::math::RotationMatrix;
using Vector3d = tesmera_lib::math::Vector3<double>;

namespace {

const double PI = 3.141592653589793;

void expectNear(const Vector3d& expected, const Vector3d& actual, double tolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << "expected " << expected << ", got " << actual;
}

// Matrices are indexed by column through operator[], each column a Vector3d, and SCOPED_TRACE adds
// the column index to any failure reported inside.
void expectNear(const Matrix3x3<double>& expected, const Matrix3x3<double>& actual, double tolerance) {
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        expectNear(expected[column], actual[column], tolerance);
    }
}

// Elementary rotations written out row by row, independent of the class.
Matrix3x3<double> fromRows(const Vector3d& r0, const Vector3d& r1, const Vector3d& r2) {
    // The Matrix3x3 constructor takes columns, as the layout test shows, so transposing turns the
    // three arguments into rows.
    return Matrix3x3<double>(r0, r1, r2).transpose();
}
// These are right-handed rotations by a; for example rz(PI / 2) maps (1, 0, 0) to about (0, 1, 0),
// since cos(PI / 2) is near 6e-17 rather than exactly zero.
Matrix3x3<double> rx(double a) {
    return fromRows({1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)});
}
Matrix3x3<double> ry(double a) {
    return fromRows({std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)});
}
Matrix3x3<double> rz(double a) {
    return fromRows({std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1});
}

} // namespace

TEST(Matrix3x3Test, LayoutProductsAndTranspose) {
    // The default-constructed matrix is the identity.
    EXPECT_EQ(Matrix3x3<double>(Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)), Matrix3x3<double>());
    const Matrix3x3<double> m(Vector3d(1, 2, 3), Vector3d(4, 5, 6), Vector3d(7, 8, 10));
    // Element (row, column) is component row of that column.
    EXPECT_EQ(2.0, m(1, 0));
    EXPECT_EQ(7.0, m(0, 2));
    // The product is 1 * column0 + 2 * column1 + 3 * column2, that is (1, 2, 3) + (8, 10, 12) +
    // (21, 24, 30).
    EXPECT_EQ(Vector3d(1 + 8 + 21, 2 + 10 + 24, 3 + 12 + 30), m * Vector3d(1, 2, 3));
    EXPECT_EQ(m(1, 2), m.transpose()(2, 1));
    EXPECT_EQ(m, m * Matrix3x3<double>());
    // Entry (0, 0) of m * m^T is row 0, (1, 4, 7), dotted with itself: 1 + 16 + 49 = 66, and any
    // such product is symmetric.
    const Matrix3x3<double> product = m * m.transpose();
    EXPECT_EQ(1.0 + 16.0 + 49.0, product(0, 0));
    EXPECT_EQ(product, product.transpose());
}

TEST(RangeTest, LimitClampsAndPassesNaN) {
    const Range<double> range(-1.0, 1.0);
    // This argument is the next double below -1, so even a one-ulp overshoot is clamped, while NaN
    // comes back as NaN instead of being clamped to a bound.
    EXPECT_EQ(-1.0, range.limit(-1.0000000000000002));
    EXPECT_EQ(1.0, range.limit(3.0));
    EXPECT_EQ(0.5, range.limit(0.5));
    EXPECT_TRUE(std::isnan(range.limit(std::numeric_limits<double>::quiet_NaN())));
}

TEST(RotationMatrixTest, RotateZByMinusQuarterTurn) {
    RotationMatrix m;
    m.rotateZ(-PI / 2.0);
    // A negative angle turns clockwise seen from +z: x goes to -y and y goes to x, while z stays
    // fixed.
    expectNear(Vector3d(0, -1, 0), m * Vector3d(1, 0, 0), 1e-15);
    expectNear(Vector3d(1, 0, 0), m * Vector3d(0, 1, 0), 1e-15);
    expectNear(Vector3d(0, 0, 1), m * Vector3d(0, 0, 1), 1e-15);
}

TEST(RotationMatrixTest, AxisAngleNormalisesTheAxis) {
    RotationMatrix rotated;
    rotated.rotateZ(PI / 2.0);
    // The axis (0, 0, 2) has length 2 and must be scaled to unit length, or the result would not
    // match rotateZ.
    expectNear(rotated, RotationMatrix(Vector3d(0, 0, 2), PI / 2.0), 1e-15);
    // A zero axis stays zero: only the cosine term on the diagonal remains.
    const RotationMatrix degenerate(Vector3d(), PI / 3.0);
    // Here cos(PI / 3) is 0.5.
    expectNear(Matrix3x3<double>(Vector3d(0.5, 0, 0), Vector3d(0, 0.5, 0), Vector3d(0, 0, 0.5)), degenerate, 1e-15);
}

// Runs each TEST_P below once for every angle listed in INSTANTIATE_TEST_SUITE_P.
class ElementaryRotationTest : public ::testing::TestWithParam<double> {};

// Ties rotateX, rotateY and rotateZ applied to the identity, and the axis-angle constructor with
// each unit axis, to the same hand-written matrices.
TEST_P(ElementaryRotationTest, IncrementalRotationsMatchTheAxisAngleConstructor) {
    const double a = GetParam();
    expectNear(rx(a), RotationMatrix().rotateX(a), 1e-15);
    expectNear(ry(a), RotationMatrix().rotateY(a), 1e-15);
    expectNear(rz(a), RotationMatrix().rotateZ(a), 1e-15);
    expectNear(rx(a), RotationMatrix(Vector3d(1, 0, 0), a), 1e-15);
    expectNear(ry(a), RotationMatrix(Vector3d(0, 1, 0), a), 1e-15);
    expectNear(rz(a), RotationMatrix(Vector3d(0, 0, 1), a), 1e-15);
}

TEST_P(ElementaryRotationTest, IncrementalRotationsUseTheLocalAxes) {
    const double a = GetParam();
    // b differs from a so that the order of composition shows; for a = 0.4, b = 0.1.
    const double b = 0.3 - a / 2.0;
    // rotateX(a) then rotateY(b) on the identity gives Rx(a) * Ry(b).
    expectNear(rx(a) * ry(b), RotationMatrix().rotateX(a).rotateY(b), 1e-15);
    // Each incremental rotation multiplies on the right, so it turns about the axes of the frame
    // that is already rotated.
    expectNear(rz(b) * rx(a), RotationMatrix().rotateZ(b).rotateX(a), 1e-15);
}

TEST_P(ElementaryRotationTest, ExtractedAnglesMatchElementaryRotations) {
    const double a = GetParam();
    // The single-precision norm limits accuracy to about 1e-7.
    EXPECT_NEAR(a, RotationMatrix().rotateX(a).getXAngle(), 2e-7);
    EXPECT_NEAR(a, RotationMatrix().rotateY(a).getYAngle(), 2e-7);
    EXPECT_NEAR(a, RotationMatrix().rotateZ(a).getZAngle(), 2e-7);
}

// The angles cover both signs, quarter and third turns and values near plus or minus pi, each
// inside (-pi, pi) so that the extracted angle can equal it.
INSTANTIATE_TEST_SUITE_P(Angles, ElementaryRotationTest,
                         ::testing::Values(-3.0, -PI / 2.0, -PI / 3.0, -0.2, 0.4, PI / 3.0, 2.0, 3.1));

TEST(RotationMatrixTest, AngleConstructorIsTheTransposeOfZYXComposition) {
    const double x = 0.3;
    const double y = -0.7;
    const double z = 1.1;
    // This is the same as Rx(-x) * Ry(-y) * Rz(-z), since each elementary rotation's transpose is
    // its inverse.
    expectNear((rz(z) * ry(y) * rx(x)).transpose(), RotationMatrix(x, y, z), 1e-15);
}

TEST(RotationMatrixTest, RotationVectorConstructor) {
    EXPECT_EQ(RotationMatrix(), RotationMatrix(Vector3d()));
    const Vector3d axis(1.0, -2.0, 2.0);
    // The axis (1, -2, 2) has length 3, so this vector points along it with length 0.9, the same
    // angle as in the axis-angle comparison.
    const RotationMatrix fromVector(axis * (0.9 / 3.0));
    // The vector's length is single precision, hence the tolerance.
    expectNear(RotationMatrix(axis, 0.9), fromVector, 1e-7);
}

TEST(RotationMatrixTest, GetZAngleEdgeCases) {
    EXPECT_NEAR(PI / 3.0, RotationMatrix().rotateZ(PI / 3.0).getZAngle(), 1e-7);
    EXPECT_NEAR(-PI / 3.0, RotationMatrix().rotateZ(-PI / 3.0).getZAngle(), 1e-7);
    // First column along z: no heading at all.
    const RotationMatrix pitchedUp(Vector3d(0, 0, 1), Vector3d(0, 1, 0), Vector3d(-1, 0, 0));
    // The result must be exactly zero, not merely near it.
    EXPECT_EQ(0.0, pitchedUp.getZAngle());
    // The ratio is not clamped: the single-precision root of 0.7^2 is below
    // 0.7, the cosine exceeds 1 and the angle is NaN, which callers check for.
    const RotationMatrix rounded(Vector3d(0.7, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1));
    EXPECT_TRUE(std::isnan(rounded.getZAngle()));
}

TEST(RotationMatrixTest, GetAngleAxisOfTheIdentity) {
    // The outputs start at 5 so the test can see that they are overwritten.
    Vector3d axis(5, 5, 5);
    double angle = 5.0;
    RotationMatrix().getAngleAxis(axis, angle);
    EXPECT_EQ(0.0, angle);
    // With no rotation the axis is undefined; the code reports the x axis, and the rotation vector
    // is zero.
    EXPECT_EQ(Vector3d(1, 0, 0), axis);
    EXPECT_EQ(Vector3d(), RotationMatrix().getAngleAxis());
}

TEST(RotationMatrixTest, GetAngleAxisRecoversAxisAndAngle) {
    // This axis is exactly unit length: 1/9 + 4/9 + 4/9 = 1. The angles run from near zero to near
    // pi.
    const Vector3d unitAxis(1.0 / 3.0, 2.0 / 3.0, -2.0 / 3.0);
    for (double angle : {0.05, 0.7, 2.0, 3.0}) {
        SCOPED_TRACE(angle);
        const RotationMatrix m(unitAxis, angle);
        Vector3d axis;
        double extracted = 0.0;
        m.getAngleAxis(axis, extracted);
        EXPECT_NEAR(angle, extracted, 1e-9);
        expectNear(unitAxis, axis, 1e-6);
        // The rotation vector is the unit axis scaled by the angle.
        expectNear(unitAxis * angle, m.getAngleAxis(), 1e-9);
        // Round trip through the rotation-vector constructor.
        expectNear(m, RotationMatrix(m.getAngleAxis()), 1e-6);
    }
}

TEST(RotationMatrixTest, GetAngleAxisClampsTraceRounding) {
    // Trace slightly above 3: angle 0, never NaN.
    const RotationMatrix above(Vector3d(1.0 + 4e-16, 0, 0), Vector3d(0, 1.0 + 4e-16, 0), Vector3d(0, 0, 1));
    // Guards that rounding really put the trace above 3; otherwise the test would not exercise the
    // clamp.
    ASSERT_GT(above.c0.x + above.c1.y + above.c2.z, 3.0);
    Vector3d axis;
    double angle = -1.0;
    above.getAngleAxis(axis, angle);
    EXPECT_EQ(0.0, angle);
    EXPECT_EQ(Vector3d(1, 0, 0), axis);
    EXPECT_EQ(Vector3d(), above.getAngleAxis());

    // Trace slightly below -1 (a half turn about x): angle pi, never NaN.
    const RotationMatrix below(Vector3d(1, 0, 0), Vector3d(0, -1.0 - 4e-16, 0), Vector3d(0, 0, -1.0 - 4e-16));
    ASSERT_LT(below.c0.x + below.c1.y + below.c2.z, -1.0);
    below.getAngleAxis(axis, angle);
    // The angle must equal PI exactly.
    EXPECT_EQ(PI, angle);
    EXPECT_FALSE(std::isnan(axis.x) || std::isnan(axis.y) || std::isnan(axis.z));
    const Vector3d rotationVector = below.getAngleAxis();
    EXPECT_FALSE(std::isnan(rotationVector.x) || std::isnan(rotationVector.y) || std::isnan(rotationVector.z));
}

TEST(RotationMatrixTest, ComposedRoundTripsNeverGiveNaN) {
    // Products of a rotation with its inverse land next to the identity with
    // rounding on either side of trace 3.
    for (int i = 0; i < 200; ++i) {
        // The angle triples grow with i and sweep many orientations, including angles well past 2
        // pi.
        const RotationMatrix m(0.1 * i, -0.037 * i, 0.23 * i);
        const RotationMatrix product = m * m.inverse();
        Vector3d axis;
        double angle = -1.0;
        product.getAngleAxis(axis, angle);
        ASSERT_FALSE(std::isnan(angle)) << i;
        // Near the identity the angle must also be tiny, below 1e-7.
        ASSERT_LT(angle, 1e-7) << i;
        const Vector3d rotationVector = product.getAngleAxis();
        ASSERT_FALSE(std::isnan(rotationVector.x) || std::isnan(rotationVector.y) || std::isnan(rotationVector.z))
            << i;
    }
}
