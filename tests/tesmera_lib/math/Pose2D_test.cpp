/*
 * Tests Pose2D, which holds a heading psi and an x and y translation. It also tests
 * relativeToGlobal and globalToRelative, which move a pose between a reference frame and the
 * global frame. The cases check worked values, heading wrapping, and that the two conversions undo
 * each other.
 */
#include <gtest/gtest.h>

#include "tesmera_lib/math/Pose2D.h"

using tesmera_lib::math::globalToRelative;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::relativeToGlobal;

namespace {

const double PI = 3.141592653589793;

// All three components are compared against one tolerance, even though they mix radians and
// translation units.
void expectNear(const Pose2D& expected, const Pose2D& actual, double tolerance) {
    EXPECT_NEAR(expected.psi, actual.psi, tolerance);
    EXPECT_NEAR(expected.translationX, actual.translationX, tolerance);
    EXPECT_NEAR(expected.translationY, actual.translationY, tolerance);
}

} // namespace

TEST(Pose2DTest, ConstructorTakesRotationFirst) {
    const Pose2D pose(0.5, 1.0, -2.0);
    EXPECT_EQ(0.5, pose.psi);
    EXPECT_EQ(1.0, pose.translationX);
    EXPECT_EQ(-2.0, pose.translationY);
    const Pose2D zero;
    EXPECT_EQ(0.0, zero.psi);
    EXPECT_EQ(0.0, zero.translationX);
    EXPECT_EQ(0.0, zero.translationY);
}

TEST(Pose2DTest, RelativeToGlobalRotatesByTheReferenceHeading) {
    // A robot at (1, 2) facing +y: one metre ahead is (1, 3), one to its left (0, 2).
    const Pose2D reference(PI / 2.0, 1.0, 2.0);
    // The relative offset (1, 0) rotated by pi/2 becomes (0, 1) and is added to (1, 2). The
    // headings add as pi/2 + 0.1.
    expectNear(Pose2D(PI / 2.0 + 0.1, 1.0, 3.0), relativeToGlobal(reference, Pose2D(0.1, 1.0, 0.0)), 1e-15);
    expectNear(Pose2D(PI / 2.0, 0.0, 2.0), relativeToGlobal(reference, Pose2D(0.0, 0.0, 1.0)), 1e-15);
    // Headings wrap into [-pi, pi).
    EXPECT_NEAR(4.0 - 2.0 * PI, relativeToGlobal(Pose2D(3.0, 0, 0), Pose2D(1.0, 0, 0)).psi, 1e-15);
}

TEST(Pose2DTest, GlobalToRelativeExpressesAPoseInTheReferenceFrame) {
    const Pose2D reference(PI / 2.0, 1.0, 2.0);
    // This reverses the first case above: removing the reference gives back the relative pose
    // (0.1, 1, 0).
    expectNear(Pose2D(0.1, 1.0, 0.0), globalToRelative(reference, Pose2D(PI / 2.0 + 0.1, 1.0, 3.0)), 1e-15);
    // 3 - (-3) wraps to 6 - 2 pi.
    EXPECT_NEAR(6.0 - 2.0 * PI, globalToRelative(Pose2D(-3.0, 0, 0), Pose2D(3.0, 0, 0)).psi, 1e-15);
}

TEST(Pose2DTest, ConversionsAreInverseOfEachOther) {
    // The reference heading -PI sits on the wrap bound, and pose headings near plus or minus pi
    // make their sums wrap.
    const Pose2D references[] = {Pose2D(), Pose2D(-3.0, 4.0, -1.5), Pose2D(2.5, -10.0, 7.0), Pose2D(-PI, 0.0, 0.3)};
    const Pose2D poses[] = {Pose2D(0.3, 1.0, 2.0), Pose2D(-2.9, -0.5, 0.25), Pose2D(3.1, 14.0, -9.0)};
    for (const Pose2D& reference : references) {
        for (const Pose2D& pose : poses) {
            expectNear(pose, relativeToGlobal(reference, globalToRelative(reference, pose)), 1e-12);
            expectNear(pose, globalToRelative(reference, relativeToGlobal(reference, pose)), 1e-12);
        }
    }
}
