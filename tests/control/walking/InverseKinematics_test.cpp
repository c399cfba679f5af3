#include <cmath>

#include <Eigen/Geometry>
#include <gtest/gtest.h>

#include "control/walking/InverseKinematics.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "representations/NaoJoints.h"

namespace {

using control::walking::InverseKinematics;
using control::walking::RobotPhysicalParameters;
using representations::NaoJoints;
using Eigen::AngleAxisd;
using Eigen::Matrix3d;
using Eigen::Vector3d;

struct FootPose {
    double x, y, z, yaw;
};

struct Foot {
    Vector3d sole;
    Matrix3d orientation;
};

// Forward chain of one leg through the real joints: the hip yaw-pitch joint
// turns about an axis at 45 degrees in the y-z plane (mirrored for the right
// leg), then hip roll, hip pitch, knee pitch, ankle pitch and ankle roll. The
// thigh is the straight hip-to-knee line, which the pitch offsets account
// for. Gives the sole reference point and the foot's orientation in the
// torso frame.
Foot forwardChain(const RobotPhysicalParameters &body, bool left, double hipYawPitch, double hipRoll, double hipPitch,
                  double knee, double anklePitch, double ankleRoll) {
    const Vector3d yawPitchAxis = Vector3d(0.0, left ? -1.0 : 1.0, 1.0).normalized();
    const Vector3d hip(body.hipOffsetX, left ? body.hipOffsetY : -body.hipOffsetY, body.hipOffsetZ);
    const Matrix3d hipFrame = (AngleAxisd(hipYawPitch, yawPitchAxis) * AngleAxisd(hipRoll, Vector3d::UnitX()) *
                               AngleAxisd(hipPitch, Vector3d::UnitY()))
                                  .toRotationMatrix();
    const Matrix3d thighFrame = hipFrame * AngleAxisd(body.hipPitchOffset, Vector3d::UnitY()).toRotationMatrix();
    const Matrix3d tibiaFrame =
        thighFrame * AngleAxisd(knee + body.kneePitchOffset, Vector3d::UnitY()).toRotationMatrix();
    const Vector3d ankle =
        hip + thighFrame * Vector3d(0.0, 0.0, -body.thighLength) + tibiaFrame * Vector3d(0.0, 0.0, -body.tibiaLength);
    const Matrix3d footFrame =
        hipFrame * AngleAxisd(knee + anklePitch + body.anklePitchOffset, Vector3d::UnitY()).toRotationMatrix() *
        AngleAxisd(ankleRoll, Vector3d::UnitX()).toRotationMatrix();
    const Vector3d footOffset(body.footOffsetX, left ? body.footOffsetY : -body.footOffsetY, body.footHeight);
    return {ankle + footFrame * footOffset, footFrame};
}

void expectFootAt(const Foot &foot, const FootPose &target) {
    EXPECT_NEAR(foot.sole.x(), target.x, 1e-9);
    EXPECT_NEAR(foot.sole.y(), target.y, 1e-9);
    // The height is that of the torso centre above the sole.
    EXPECT_NEAR(foot.sole.z(), -target.z, 1e-9);
    const Matrix3d flat = AngleAxisd(target.yaw, Vector3d::UnitZ()).toRotationMatrix();
    EXPECT_TRUE(foot.orientation.isApprox(flat, 1e-9)) << foot.orientation;
}

struct ReachableCase {
    FootPose left;
    FootPose right;
};

class InverseKinematicsRoundTrip : public ::testing::TestWithParam<ReachableCase> {};

TEST_P(InverseKinematicsRoundTrip, LegAnglesPutTheFeetWhereTheyWereAsked) {
    const RobotPhysicalParameters body = RobotPhysicalParameters::getNaoPhysicalParameters();
    const InverseKinematics kinematics(body);
    const ReachableCase &c = GetParam();
    NaoJoints joints;
    kinematics.computeJointsTargets(c.left.x, c.left.y, c.left.z, c.left.yaw, c.right.x, c.right.y, c.right.z,
                                    c.right.yaw, joints);

    expectFootAt(forwardChain(body, true, joints.leftHipYawPitch, joints.leftHipRoll, joints.leftHipPitch,
                              joints.leftKneePitch, joints.leftFootPitch, joints.leftFootRoll),
                 c.left);
    expectFootAt(forwardChain(body, false, joints.rightHipYawPitch, joints.rightHipRoll, joints.rightHipPitch,
                              joints.rightKneePitch, joints.rightFootPitch, joints.rightFootRoll),
                 c.right);
}

INSTANTIATE_TEST_SUITE_P(
    ReachableFeet, InverseKinematicsRoundTrip,
    ::testing::Values(
        // Standing, feet under the hips.
        ReachableCase{{0.02, 0.055, 0.3, 0.0}, {0.02, -0.055, 0.3, 0.0}},
        // Walking: one foot ahead and lifted, the torso shifted sideways.
        ReachableCase{{0.05, 0.09, 0.28, 0.0}, {-0.04, -0.02, 0.25, 0.0}},
        // Turning feet, both ways.
        ReachableCase{{0.0, 0.06, 0.3, 0.4}, {0.03, -0.06, 0.29, -0.3}},
        ReachableCase{{0.01, 0.04, 0.27, -0.35}, {0.0, -0.08, 0.3, 0.5}},
        // The kick: foot drawn back high, swung far ahead.
        ReachableCase{{0.0, 0.0, 0.3, 0.0}, {-0.08, -0.12, 0.25, 0.0}},
        ReachableCase{{0.0, 0.11, 0.3, 0.0}, {0.1, -0.01, 0.26, 0.0}}));

TEST(InverseKinematics, StretchedLegsBelowTheHipsHaveOnlyTheKneeOffset) {
    const RobotPhysicalParameters body = RobotPhysicalParameters::getNaoPhysicalParameters();
    const InverseKinematics kinematics(body);
    const double x = body.hipOffsetX + body.footOffsetX;
    const double stretched = body.thighLength + body.tibiaLength - body.hipOffsetZ - body.footHeight;
    NaoJoints joints;
    kinematics.computeJointsTargets(x, body.hipOffsetY, stretched, 0.0, x, -body.hipOffsetY, stretched, 0.0, joints);

    EXPECT_NEAR(joints.leftKneePitch, -body.kneePitchOffset, 1e-6);
    EXPECT_NEAR(joints.rightKneePitch, -body.kneePitchOffset, 1e-6);
    for (double angle : {joints.leftHipRoll, joints.rightHipRoll, joints.leftFootRoll, joints.rightFootRoll,
                         joints.leftHipYawPitch, joints.rightHipYawPitch}) {
        EXPECT_NEAR(angle, 0.0, 1e-9);
    }
}

TEST(InverseKinematics, MirroredFeetGiveMirroredLegs) {
    const InverseKinematics kinematics(RobotPhysicalParameters::getNaoPhysicalParameters());
    NaoJoints joints;
    kinematics.computeJointsTargets(0.03, 0.07, 0.28, 0.3, 0.03, -0.07, 0.28, -0.3, joints);

    // The two yaw-pitch axes are mirror images, so mirrored turns have
    // opposite angles, like the rolls.
    EXPECT_NEAR(joints.leftHipYawPitch, -joints.rightHipYawPitch, 1e-12);
    EXPECT_NE(joints.leftHipYawPitch, 0.0);
    EXPECT_NEAR(joints.leftHipRoll, -joints.rightHipRoll, 1e-12);
    EXPECT_NEAR(joints.leftFootRoll, -joints.rightFootRoll, 1e-12);
    EXPECT_NEAR(joints.leftHipPitch, joints.rightHipPitch, 1e-12);
    EXPECT_NEAR(joints.leftKneePitch, joints.rightKneePitch, 1e-12);
    EXPECT_NEAR(joints.leftFootPitch, joints.rightFootPitch, 1e-12);
}

TEST(InverseKinematics, UnreachableFeetGiveFiniteAnglesAndLeaveOtherJointsAlone) {
    const RobotPhysicalParameters body = RobotPhysicalParameters::getNaoPhysicalParameters();
    const InverseKinematics kinematics(body);
    const FootPose unreachable[] = {
        {0.0, 0.055, 1.0, 0.0},   // far below: beyond the stretched leg
        {0.0, 0.055, 0.155, 0.0}, // the ankle at the hip
        {0.5, 0.5, 0.3, 2.0},     // far ahead and to the side
        {0.02, 0.055, -0.3, 0.0}, // above the hip
    };
    for (const FootPose &foot : unreachable) {
        NaoJoints joints;
        joints.neckYaw = 0.5;
        joints.leftShoulderPitch = -1.0;
        kinematics.computeJointsTargets(foot.x, foot.y, foot.z, foot.yaw, foot.x, -foot.y, foot.z, -foot.yaw,
                                        joints);
        for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
            EXPECT_TRUE(std::isfinite(joints.getValue(static_cast<NaoJoints::HINGE_JOINTS>(i))))
                << "joint " << i << " for foot at " << foot.x << ", " << foot.y << ", " << foot.z;
        }
        EXPECT_EQ(joints.neckYaw, 0.5);
        EXPECT_EQ(joints.leftShoulderPitch, -1.0);
    }

    // An out-of-reach foot straight below gets the stretched leg.
    NaoJoints joints;
    kinematics.computeJointsTargets(body.hipOffsetX + body.footOffsetX, body.hipOffsetY, 1.0, 0.0,
                                    body.hipOffsetX + body.footOffsetX, -body.hipOffsetY, 1.0, 0.0, joints);
    EXPECT_NEAR(joints.leftKneePitch, -body.kneePitchOffset, 1e-6);
}

} // namespace
