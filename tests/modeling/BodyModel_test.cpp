#include "modeling/BodyModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "control/walking/InverseKinematics.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "modeling/BoundingBox.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Pose3D.h"
#include "tesmera_lib/math/RotationMatrix.h"
#include "tesmera_lib/math/Vector3.h"

using modeling::BodyModel;
using modeling::BodyPartType;
using modeling::BoundingBox;
using representations::NaoJoints;
using tesmera_lib::math::Pose3D;
using tesmera_lib::math::RotationMatrix;
using tesmera_lib::math::Vector3;

namespace {

constexpr double PI = 3.141592653589793;
constexpr double S = 0.7071067811865476; // sqrt(1/2)
constexpr double EPS = 1e-12;

using Angles = std::vector<std::pair<NaoJoints::HINGE_JOINTS, double>>;

NaoJoints posture(const Angles &angles) {
    NaoJoints joints;
    for (const auto &angle : angles) {
        joints.setValue(angle.first, angle.second);
    }
    return joints;
}

void expectNear(const Vector3<double> &actual, const Vector3<double> &expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << ", expected " << expected;
}

void expectNear(const Pose3D &actual, const Pose3D &expected, double tolerance) {
    expectNear(actual.rotation.c0, expected.rotation.c0, tolerance);
    expectNear(actual.rotation.c1, expected.rotation.c1, tolerance);
    expectNear(actual.rotation.c2, expected.rotation.c2, tolerance);
    expectNear(actual.translation, expected.translation, tolerance);
}

// The pose seen in a mirror standing in the torso's x-z plane: y negated,
// rotation M * R * M with M = diag(1, -1, 1).
Pose3D mirror(const Pose3D &pose) {
    const RotationMatrix &r = pose.rotation;
    const RotationMatrix m(Vector3<double>(r.c0.x, -r.c0.y, r.c0.z), Vector3<double>(-r.c1.x, r.c1.y, -r.c1.z),
                           Vector3<double>(r.c2.x, -r.c2.y, r.c2.z));
    return Pose3D(m, Vector3<double>(pose.translation.x, -pose.translation.y, pose.translation.z));
}

BodyPartType counterpart(BodyPartType part) {
    if (part >= modeling::LEFT_SHOULDER && part <= modeling::LEFT_LOWERARM) {
        return static_cast<BodyPartType>(part + 4);
    }
    if (part >= modeling::RIGHT_SHOULDER && part <= modeling::RIGHT_LOWERARM) {
        return static_cast<BodyPartType>(part - 4);
    }
    if (part >= modeling::LEFT_HIP1 && part <= modeling::LEFT_FOOT) {
        return static_cast<BodyPartType>(part + 6);
    }
    if (part >= modeling::RIGHT_HIP1 && part <= modeling::RIGHT_FOOT) {
        return static_cast<BodyPartType>(part - 6);
    }
    return part;
}

// The mirrored posture in the angles the model takes (the simulator's
// directions). NaoJoints::getSimetricPositions mirrors the motion engines'
// angles, in which the two hip yaw-pitch joints turn opposite ways; in the
// simulator's directions their axes are mirror images, so the hips swap
// angles without a sign change. The neck yaw changes sign, its pitch stays.
NaoJoints mirrored(const NaoJoints &joints) {
    NaoJoints m = NaoJoints::getSimetricPositions(joints);
    m.leftHipYawPitch = joints.rightHipYawPitch;
    m.rightHipYawPitch = joints.leftHipYawPitch;
    m.neckYaw = -joints.neckYaw;
    m.neckPitch = joints.neckPitch;
    return m;
}

NaoJoints randomPosture(std::mt19937 &generator) {
    std::uniform_real_distribution<double> angle(-1.5, 1.5);
    NaoJoints joints;
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j) {
        joints.setValue(static_cast<NaoJoints::HINGE_JOINTS>(j), angle(generator));
    }
    return joints;
}

bool isBelow(const BodyModel &model, BodyPartType part, BodyPartType ancestor) {
    for (BodyPartType p = part; p != modeling::NO_BODY_PART; p = model.getBodyPart(p).parent) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(BoundingBoxTest, ShapesAndTransform) {
    const BoundingBox box(0.1, 0.2, 0.3);
    EXPECT_EQ(box.getLength(), 0.1);
    EXPECT_EQ(box.getWidth(), 0.2);
    EXPECT_EQ(box.getHeight(), 0.3);

    const BoundingBox cylinder(0.08, 0.015);
    EXPECT_EQ(cylinder.getLength(), 0.03);
    EXPECT_EQ(cylinder.getWidth(), 0.03);
    EXPECT_EQ(cylinder.getHeight(), 0.08);

    const BoundingBox sphere(0.065);
    EXPECT_EQ(sphere.getLength(), 0.13);
    EXPECT_EQ(sphere.getWidth(), 0.13);
    EXPECT_EQ(sphere.getHeight(), 0.13);

    // A quarter turn about z swaps length and width; extents stay positive
    // although the turn sends one of them to a negative coordinate.
    BoundingBox turned(0.1, 0.2, 0.3);
    turned.transform(RotationMatrix().rotateZ(-PI / 2.0));
    EXPECT_NEAR(turned.getLength(), 0.2, EPS);
    EXPECT_NEAR(turned.getWidth(), 0.1, EPS);
    EXPECT_NEAR(turned.getHeight(), 0.3, EPS);
}

TEST(BodyModelTest, ConfigurationIsInTheTorsoFrame) {
    const BodyModel model;
    // Left is +y, forward +x.
    expectNear(model.getBodyPart(modeling::LEFT_SHOULDER).relativePosition, {0.0, 0.098, 0.075}, EPS);
    expectNear(model.getBodyPart(modeling::RIGHT_HIP1).relativePosition, {-0.01, -0.055, -0.115}, EPS);
    const BoundingBox &foot = model.getBodyPart(modeling::LEFT_FOOT).boundingBox;
    EXPECT_NEAR(foot.getLength(), 0.16, EPS);
    EXPECT_NEAR(foot.getWidth(), 0.08, EPS);
    EXPECT_NEAR(foot.getHeight(), 0.02, EPS);
    expectNear(model.getBodyPart(modeling::LEFT_SHANK).joint.axis, {0, -1, 0}, EPS);

    // Ranges in radians; the roll ranges mirror each other.
    EXPECT_NEAR(model.getBodyPart(modeling::LEFT_SHANK).joint.minAngle, -130.0 * PI / 180.0, EPS);
    EXPECT_NEAR(model.getBodyPart(modeling::LEFT_HIP2).joint.maxAngle, 45.0 * PI / 180.0, EPS);
    EXPECT_NEAR(model.getBodyPart(modeling::RIGHT_HIP2).joint.minAngle, -45.0 * PI / 180.0, EPS);

    EXPECT_EQ(model.getBodyPart(modeling::TORSO).children,
              (std::vector<BodyPartType>{modeling::NECK, modeling::LEFT_SHOULDER, modeling::RIGHT_SHOULDER,
                                         modeling::LEFT_HIP1, modeling::RIGHT_HIP1}));
    EXPECT_EQ(model.getBodyPart(modeling::RIGHT_FOOT).joint.name, "RLJ6");
    EXPECT_EQ(model.getBodyPart(modeling::RIGHT_FOOT).joint.joint, NaoJoints::RIGHT_FOOT_ROLL);
    EXPECT_NEAR(model.getTotalMass(), 4.6071, 1e-9);
}

TEST(BodyModelTest, PosesAreIdentityBeforeTheFirstUpdate) {
    const BodyModel model;
    for (int i = 0; i < modeling::NUM_BODY_PARTS; ++i) {
        const auto part = static_cast<BodyPartType>(i);
        EXPECT_EQ(model.getTransformAtCenter(part), Pose3D()) << model.getBodyPart(part).name;
        EXPECT_EQ(model.getTransformAtJoint(part), Pose3D()) << model.getBodyPart(part).name;
    }
    EXPECT_EQ(model.computeCenterOfMass(), Vector3<double>());
}

TEST(BodyModelTest, NoPartIsRejected) {
    const BodyModel model;
    EXPECT_THROW(model.getTransformAtCenter(modeling::NO_BODY_PART), std::out_of_range);
    EXPECT_THROW(model.getTransformAtJoint(modeling::NO_BODY_PART), std::out_of_range);
    EXPECT_THROW(model.getBodyPart(modeling::NO_BODY_PART), std::out_of_range);
}

TEST(BodyModelTest, CenterOfMassWithEveryAngleZero) {
    BodyModel model;
    model.update(NaoJoints());
    expectNear(model.computeCenterOfMass(), {0.01628, 0.0, -0.07884}, 5e-6);
    EXPECT_NEAR(model.computeCenterOfMass().y, 0.0, EPS);
}

// Forward kinematics against positions worked out by hand.
//
// With every angle zero, in the torso frame, the left leg's hinges sit at:
// hip (yaw-pitch, roll and pitch) H = (-0.01, 0.055, -0.115), knee
// K = H + (0.005, 0, -0.12), ankle (pitch and roll) A = K + (0, 0, -0.1); the
// foot centre is A + (0.03, 0, -0.04) and the sole 1 cm below it. The right
// leg is the same with y negated. The neck hinge is at (0, 0, 0.09), the head
// hinge at (0, 0, 0.15) with the head centre 5 mm above it; the left shoulder
// hinge at (0, 0.098, 0.075) with the lower arm centre (0.14, 0, 0.009) ahead
// of it (the arms point forward).
//
// A joint turns everything below it about its hinge. The pitch hinges turn
// about -y: a quarter turn +90 deg maps (x, y, z) to (-z, y, x), -90 deg to
// (z, y, -x). The roll hinges turn about +x: +90 deg maps (x, y, z) to
// (x, -z, y). The neck yaw turns about +z: +90 deg maps (x, y, z) to (-y, x, z).
// The left hip yaw-pitch turns about u = (0, S, -S), the right one about
// (0, S, S): -90 deg maps v to (u.v) u - u x v.
struct PostureCase {
    std::string name;
    Angles angles;
    BodyPartType part;
    // Probe the part's sole rather than its centre (feet only).
    bool sole;
    Vector3<double> expected;
};

void PrintTo(const PostureCase &c, std::ostream *out) { *out << c.name; }

class BodyModelPostureTest : public ::testing::TestWithParam<PostureCase> {};

TEST_P(BodyModelPostureTest, PartLandsWhereWorkedOut) {
    const PostureCase &c = GetParam();
    BodyModel model;
    model.update(posture(c.angles));
    Vector3<double> actual = model.getTransformAtCenter(c.part).translation;
    if (c.sole) {
        actual = (c.part == modeling::LEFT_FOOT ? model.getLeftLegEndEffectorTransform()
                                                : model.getRightLegEndEffectorTransform())
                     .translation;
    }
    expectNear(actual, c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Postures, BodyModelPostureTest,
    ::testing::Values(
        // Every angle zero: centres are the sums of the offsets along the chain.
        PostureCase{"ZeroLeftFoot", {}, modeling::LEFT_FOOT, false, {0.025, 0.055, -0.375}},
        PostureCase{"ZeroLeftSole", {}, modeling::LEFT_FOOT, true, {0.025, 0.055, -0.385}},
        PostureCase{"ZeroRightFoot", {}, modeling::RIGHT_FOOT, false, {0.025, -0.055, -0.375}},
        PostureCase{"ZeroRightSole", {}, modeling::RIGHT_FOOT, true, {0.025, -0.055, -0.385}},
        PostureCase{"ZeroHead", {}, modeling::HEAD, false, {0.0, 0.0, 0.155}},
        PostureCase{"ZeroLeftLowerarm", {}, modeling::LEFT_LOWERARM, false, {0.14, 0.098, 0.084}},
        // Knee -90: below K, (0, 0, -0.1) -> (-0.1, 0, 0), A to the foot centre
        // (0.03, 0, -0.04) -> (-0.04, 0, -0.03), A to the sole (0.03, 0, -0.05)
        // -> (-0.05, 0, -0.03): the foot goes back and up, turned sole to the
        // back.
        PostureCase{"KneeBentFoot",
                    {{NaoJoints::LEFT_KNEE_PITCH, -PI / 2}},
                    modeling::LEFT_FOOT,
                    false,
                    {-0.145, 0.055, -0.265}},
        PostureCase{"KneeBentSole",
                    {{NaoJoints::LEFT_KNEE_PITCH, -PI / 2}},
                    modeling::LEFT_FOOT,
                    true,
                    {-0.155, 0.055, -0.265}},
        // Knee +90, out of its -130..1 deg range and used as it is: the foot
        // goes forward and up, K + (0.1, 0, 0) + (0.05, 0, 0.03).
        PostureCase{"KneeOverstretchedSole",
                    {{NaoJoints::LEFT_KNEE_PITCH, PI / 2}},
                    modeling::LEFT_FOOT,
                    true,
                    {0.145, 0.055, -0.205}},
        // Hip pitch +90: H to the sole (0.035, 0, -0.27) -> (0.27, 0, 0.035),
        // the leg straight ahead.
        PostureCase{"HipLiftedSole",
                    {{NaoJoints::LEFT_HIP_PITCH, PI / 2}},
                    modeling::LEFT_FOOT,
                    true,
                    {0.26, 0.055, -0.08}},
        // Hip +90 and knee -90, sitting: the thigh (0.005, 0, -0.12) ->
        // (0.12, 0, 0.005), the shank and foot upright again below the knee:
        // K' = (0.11, 0.055, -0.11), sole K' + (0.03, 0, -0.15).
        PostureCase{"SittingRightSole",
                    {{NaoJoints::RIGHT_HIP_PITCH, PI / 2}, {NaoJoints::RIGHT_KNEE_PITCH, -PI / 2}},
                    modeling::RIGHT_FOOT,
                    true,
                    {0.14, -0.055, -0.26}},
        // Foot pitch +90 turns the toes up: A to the sole -> (0.05, 0, 0.03).
        PostureCase{"FootPitchedSole",
                    {{NaoJoints::LEFT_FOOT_PITCH, PI / 2}},
                    modeling::LEFT_FOOT,
                    true,
                    {0.045, 0.055, -0.305}},
        // Foot roll +90 turns the sole to the left: A to the sole -> (0.03, 0.05, 0).
        PostureCase{"FootRolledSole",
                    {{NaoJoints::LEFT_FOOT_ROLL, PI / 2}},
                    modeling::LEFT_FOOT,
                    true,
                    {0.025, 0.105, -0.335}},
        // Hip roll +90 (range -25..45 deg) swings the left leg out to the left:
        // H to the sole -> (0.035, 0.27, 0); -90 swings the right leg out to the
        // right.
        PostureCase{"LeftHipRolledSole",
                    {{NaoJoints::LEFT_HIP_ROLL, PI / 2}},
                    modeling::LEFT_FOOT,
                    true,
                    {0.025, 0.325, -0.115}},
        PostureCase{"RightHipRolledSole",
                    {{NaoJoints::RIGHT_HIP_ROLL, -PI / 2}},
                    modeling::RIGHT_FOOT,
                    true,
                    {0.025, -0.325, -0.115}},
        // Hip yaw-pitch -90 with v = (0.035, 0, -0.27): u.v = 0.27 S on the left,
        // (u.v) u = (0, 0.135, -0.135), -u x v = (0.27 S, 0.035 S, 0.035 S);
        // the leg swings forward and out. The right hip, same angle, mirrors it.
        PostureCase{"LeftHipYawPitchSole",
                    {{NaoJoints::LEFT_HIP_YAWPITCH, -PI / 2}},
                    modeling::LEFT_FOOT,
                    true,
                    {-0.01 + 0.27 * S, 0.19 + 0.035 * S, -0.25 + 0.035 * S}},
        PostureCase{"RightHipYawPitchSole",
                    {{NaoJoints::RIGHT_HIP_YAWPITCH, -PI / 2}},
                    modeling::RIGHT_FOOT,
                    true,
                    {-0.01 + 0.27 * S, -0.19 - 0.035 * S, -0.25 + 0.035 * S}},
        // Neck pitch -90 (range +-45 deg) tips the head forward: its centre
        // (0, 0, 0.005) above the hinge -> (0.005, 0, 0). A neck yaw +90 then
        // carries that to the left.
        PostureCase{"HeadDown", {{NaoJoints::NECK_PITCH, -PI / 2}}, modeling::HEAD, false, {0.005, 0.0, 0.15}},
        PostureCase{"HeadDownTurnedLeft",
                    {{NaoJoints::NECK_PITCH, -PI / 2}, {NaoJoints::NECK_YAW, PI / 2}},
                    modeling::HEAD,
                    false,
                    {0.0, 0.005, 0.15}},
        // Shoulder pitch -90 lowers the arm: (0.14, 0, 0.009) -> (0.009, 0, -0.14).
        PostureCase{"ArmDown",
                    {{NaoJoints::LEFT_SHOULDER_PITCH, -PI / 2}},
                    modeling::LEFT_LOWERARM,
                    false,
                    {0.009, 0.098, -0.065}}),
    [](const ::testing::TestParamInfo<PostureCase> &info) { return info.param.name; });

TEST(BodyModelTest, SoleHangsBelowTheFootCentreAlongTheFootAxis) {
    std::mt19937 generator(7);
    BodyModel model;
    model.update(randomPosture(generator));
    const Pose3D &foot = model.getTransformAtCenter(modeling::LEFT_FOOT);
    const Pose3D sole = model.getLeftLegEndEffectorTransform();
    EXPECT_EQ(sole.rotation, foot.rotation);
    expectNear(sole.translation, foot.translation - foot.rotation.c2 * 0.01, EPS);
}

// A joint moves exactly the parts below it, turning them about its hinge: the
// hinge itself and everything elsewhere in the body stay put. For the neck yaw
// this means neither foot nor any arm part moves.
TEST(BodyModelTest, AJointMovesOnlyThePartsBelowIt) {
    std::mt19937 generator(42);
    const NaoJoints before = randomPosture(generator);
    BodyModel reference;
    reference.update(before);
    for (int i = modeling::NECK; i < modeling::NUM_BODY_PARTS; ++i) {
        const auto moved = static_cast<BodyPartType>(i);
        const modeling::BodyPartProperties &properties = reference.getBodyPart(moved);
        SCOPED_TRACE(properties.name);
        NaoJoints after = before;
        after.setValue(properties.joint.joint, before.getValue(properties.joint.joint) + 0.7);
        BodyModel model;
        model.update(after);

        const Pose3D &hingeBefore = reference.getTransformAtJoint(moved);
        const Pose3D &hingeAfter = model.getTransformAtJoint(moved);
        EXPECT_EQ(hingeAfter.translation, hingeBefore.translation);
        expectNear(hingeAfter.rotation * properties.joint.axis, hingeBefore.rotation * properties.joint.axis, EPS);
        EXPECT_NE(hingeAfter.rotation, hingeBefore.rotation);
        for (int j = 0; j < modeling::NUM_BODY_PARTS; ++j) {
            const auto other = static_cast<BodyPartType>(j);
            if (!isBelow(reference, other, moved)) {
                EXPECT_EQ(model.getTransformAtCenter(other), reference.getTransformAtCenter(other))
                    << reference.getBodyPart(other).name;
                EXPECT_EQ(model.getTransformAtJoint(other), reference.getTransformAtJoint(other))
                    << reference.getBodyPart(other).name;
            }
        }
    }
}

// The model is left-right symmetric: a posture and its mirror image put every
// part, the soles and the centre of mass at mirrored places.
TEST(BodyModelTest, MirroredPostureGivesMirroredBody) {
    std::mt19937 generator(2024);
    BodyModel model;
    BodyModel mirrorModel;
    for (int trial = 0; trial < 50; ++trial) {
        const NaoJoints joints = randomPosture(generator);
        SCOPED_TRACE(joints.toSimpleString());
        model.update(joints);
        mirrorModel.update(mirrored(joints));
        for (int i = 0; i < modeling::NUM_BODY_PARTS; ++i) {
            const auto part = static_cast<BodyPartType>(i);
            SCOPED_TRACE(model.getBodyPart(part).name);
            expectNear(mirrorModel.getTransformAtCenter(counterpart(part)), mirror(model.getTransformAtCenter(part)),
                       1e-12);
        }
        expectNear(mirrorModel.getRightLegEndEffectorTransform(), mirror(model.getLeftLegEndEffectorTransform()),
                   1e-12);
        expectNear(mirrorModel.getLeftLegEndEffectorTransform(), mirror(model.getRightLegEndEffectorTransform()),
                   1e-12);
        const Vector3<double> com = model.computeCenterOfMass();
        expectNear(mirrorModel.computeCenterOfMass(), {com.x, -com.y, com.z}, 1e-12);
    }
}

// The walk's leg angles, turned into the simulator's directions, put the foot
// centres where the walk asked, flat on the ground and turned by the asked
// yaw: the model's hinge directions agree with the motion engines' direction
// factors on every leg joint.
TEST(BodyModelTest, FeetLandWhereTheWalkInverseKinematicsAims) {
    const control::walking::InverseKinematics kinematics(
        control::walking::RobotPhysicalParameters::getNaoPhysicalParameters());
    std::mt19937 generator(99);
    std::uniform_real_distribution<double> forward(-0.05, 0.05);
    std::uniform_real_distribution<double> outward(-0.01, 0.04);
    std::uniform_real_distribution<double> height(0.28, 0.34);
    std::uniform_real_distribution<double> yaw(-0.3, 0.3);
    BodyModel model;
    for (int trial = 0; trial < 20; ++trial) {
        // Foot centres in the torso frame, the height counted downwards.
        const Vector3<double> left(forward(generator), 0.055 + outward(generator), -height(generator));
        const Vector3<double> right(forward(generator), -0.055 - outward(generator), -height(generator));
        const double leftYaw = yaw(generator);
        const double rightYaw = yaw(generator);
        NaoJoints joints;
        kinematics.computeJointsTargets(left.x, left.y, -left.z, leftYaw, right.x, right.y, -right.z, rightYaw,
                                        joints);
        model.update(joints * NaoJoints::getNaoDirectionsFixing());

        SCOPED_TRACE("left " + std::to_string(trial));
        expectNear(model.getTransformAtCenter(modeling::LEFT_FOOT),
                   Pose3D(RotationMatrix().rotateZ(leftYaw), left), 1e-9);
        SCOPED_TRACE("right " + std::to_string(trial));
        expectNear(model.getTransformAtCenter(modeling::RIGHT_FOOT),
                   Pose3D(RotationMatrix().rotateZ(rightYaw), right), 1e-9);
    }
}
