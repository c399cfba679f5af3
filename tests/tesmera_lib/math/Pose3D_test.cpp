/*
 * Tests Pose3D, which holds a RotationMatrix with columns c0, c1 and c2 plus a translation. It
 * covers applying a pose to a point, moving its origin, inverting it and composing poses. A
 * parameterized suite runs the inverse and composition checks over several poses.
 */
#include <gtest/gtest.h>

#include "tesmera_lib/math/Pose3D.h"

using tesmera_lib::math::Pose3D;
using tesmera_lib::math::RotationMatrix;
using Vector3d = tesmera_lib::math::Vector3<double>;

namespace {

const double PI = 3.141592653589793;

void expectNear(const Vector3d& expected, const Vector3d& actual, double tolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << "expected " << expected << ", got " << actual;
}

// Compares the rotation column by column with the unit axes, and the translation with zero.
void expectIdentity(const Pose3D& pose, double tolerance) {
    expectNear(Vector3d(1, 0, 0), pose.rotation.c0, tolerance);
    expectNear(Vector3d(0, 1, 0), pose.rotation.c1, tolerance);
    expectNear(Vector3d(0, 0, 1), pose.rotation.c2, tolerance);
    expectNear(Vector3d(), pose.translation, tolerance);
}

} // namespace

TEST(Pose3DTest, DefaultIsTheIdentity) {
    const Pose3D pose;
    EXPECT_EQ(RotationMatrix(), pose.rotation);
    EXPECT_EQ(Vector3d(), pose.translation);
    EXPECT_EQ(Vector3d(1, 2, 3), pose * Vector3d(1, 2, 3));
}

TEST(Pose3DTest, AppliesRotationThenTranslation) {
    const Pose3D pose(RotationMatrix().rotateZ(PI / 2.0), Vector3d(1, 2, 3));
    // The rotation turns (1,0,0) into (0,1,0) before (1,2,3) is added, giving (1,3,3). Likewise
    // (0,1,1) becomes (-1,0,1) and then (0,2,4).
    expectNear(Vector3d(1, 3, 3), pose * Vector3d(1, 0, 0), 1e-15);
    expectNear(Vector3d(0, 2, 4), pose * Vector3d(0, 1, 1), 1e-15);
}

TEST(Pose3DTest, TranslateMovesTheOriginAlongTheOwnAxes) {
    Pose3D pose(RotationMatrix().rotateZ(PI / 2.0), Vector3d(1, 0, 0));
    // translate returns the pose itself, so calls can be chained. The step (2,0,0) is rotated into
    // (0,2,0) before it is added to (1,0,0).
    EXPECT_EQ(&pose, &pose.translate(Vector3d(2, 0, 0)));
    expectNear(Vector3d(1, 2, 0), pose.translation, 1e-15);
    // A rotation about z leaves the z axis unchanged, so a step of -1 in z stays -1 in z.
    pose.translate(0, 0, -1);
    expectNear(Vector3d(1, 2, -1), pose.translation, 1e-15);
}

class Pose3DRoundTripTest : public ::testing::TestWithParam<Pose3D> {};

TEST_P(Pose3DRoundTripTest, ComposedWithItsInverseIsTheIdentity) {
    const Pose3D& pose = GetParam();
    expectIdentity(pose * pose.inverse(), 1e-14);
    expectIdentity(pose.inverse() * pose, 1e-14);
    Pose3D twice = pose;
    // invert works in place and returns the pose, so the two calls chain and must restore the
    // original translation.
    twice.invert().invert();
    expectNear(pose.translation, twice.translation, 1e-14);
}

TEST_P(Pose3DRoundTripTest, CompositionMatchesApplyingOneAfterTheOther) {
    const Pose3D& a = GetParam();
    const Pose3D b(RotationMatrix(Vector3d(0.2, 1.0, -0.4), 0.8), Vector3d(-0.3, 0.05, 0.6));
    const Vector3d point(0.7, -1.2, 0.4);
    // a * b applies b first and then a.
    expectNear(a * (b * point), (a * b) * point, 1e-14);
    Pose3D chained = a;
    chained *= b;
    // A tolerance of 0 requires *= to give exactly the same translation as a * b.
    expectNear((a * b).translation, chained.translation, 0.0);
    // The inverse maps back.
    expectNear(point, a.inverse() * (a * point), 1e-14);
}

// The poses include the identity, a rotation by exactly PI, and a chain of three rotations with a
// translation.
INSTANTIATE_TEST_SUITE_P(
    Poses, Pose3DRoundTripTest,
    ::testing::Values(Pose3D(), Pose3D(1.0, -2.0, 0.5), Pose3D(RotationMatrix().rotateZ(PI / 2.0)),
                      Pose3D(RotationMatrix(0.3, -0.7, 1.1), Vector3d(0.1, 0.2, 0.3)),
                      Pose3D(RotationMatrix(Vector3d(3, 0, 4), PI), Vector3d(-4.0, 0.0, 2.5)),
                      Pose3D(RotationMatrix().rotateX(-2.0).rotateY(0.4).rotateZ(3.0), Vector3d(0.0, 0.0, 0.45))));
