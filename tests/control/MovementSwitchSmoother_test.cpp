/*
 * Checks how a switch between postures is eased. After set with a reference posture,
 * MovementSwitchSmoother's smooth moves from the measured posture toward it by one common factor.
 * The factor is chosen so the farthest non-neck joint moves at most MAXIMUM_JOINT_DISPLACEMENT.
 * ControlStateMachine::smooth applies this and stops easing once the reference is close. set is
 * always called before smooth.
 */
#include "control/MovementSwitchSmoother.h"

#include <gtest/gtest.h>

#include "control/ControlStateMachine.h"
#include "tesmera_lib/math/MathUtils.h"

namespace {

using control::MovementSwitchSmoother;
using representations::NaoJoints;
using tesmera_lib::math::MathUtils;

// Ten degrees, as the first test checks; the expected postures below are written in degrees
// against it.
const double LIMIT = MovementSwitchSmoother::MAXIMUM_JOINT_DISPLACEMENT;

void expectJointsNear(const NaoJoints &actual, const NaoJoints &expected) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        // The label names the failing joint; 1e-12 only absorbs rounding in the scale factor.
        EXPECT_NEAR(actual.getValue(joint), expected.getValue(joint), 1e-12) << NaoJoints::getLabel(joint);
    }
}

TEST(MovementSwitchSmootherTest, LimitIsTenDegrees) {
    EXPECT_DOUBLE_EQ(LIMIT, MathUtils::degreesToRadians(10.0));
}

// The knee moves 30 degrees, the largest non-neck change, so the factor is 10/30 = 1/3. The knee
// gains 10 degrees and the hip roll loses 5/3, and the neck's 60 degrees becomes 20, although it
// is the larger change.
TEST(MovementSwitchSmootherTest, FarReferenceIsScaledSoTheFarthestJointMovesTheLimit) {
    NaoJoints measured;
    measured.leftKneePitch = 0.2;
    measured.rightHipRoll = -0.1;
    NaoJoints reference = measured;
    reference.leftKneePitch += MathUtils::degreesToRadians(30.0);
    reference.rightHipRoll -= MathUtils::degreesToRadians(5.0);
    reference.neckYaw = MathUtils::degreesToRadians(60.0);

    MovementSwitchSmoother smoother;
    smoother.set(reference);
    const NaoJoints result = smoother.smooth(measured);

    NaoJoints expected = measured;
    expected.leftKneePitch += MathUtils::degreesToRadians(10.0);
    expected.rightHipRoll -= MathUtils::degreesToRadians(5.0 / 3.0);
    // The neck is scaled by the same factor.
    expected.neckYaw = MathUtils::degreesToRadians(20.0);
    expectJointsNear(result, expected);
}

TEST(MovementSwitchSmootherTest, NearReferenceIsReachedAtOnceAndTheNeckDoesNotSetTheFactor) {
    NaoJoints measured;
    measured.leftShoulderPitch = -1.0;
    NaoJoints reference = measured;
    // Nine degrees is under the ten-degree limit, so the factor is 1 and the reference comes back
    // unchanged, even though the neck pitch moves 1 rad.
    reference.leftShoulderPitch += MathUtils::degreesToRadians(9.0);
    reference.neckPitch = 1.0;

    MovementSwitchSmoother smoother;
    smoother.set(reference);
    expectJointsNear(smoother.smooth(measured), reference);

    // Equal postures: the distance is 0 and the factor clamps to 1.
    smoother.set(measured);
    expectJointsNear(smoother.smooth(measured), measured);
}

TEST(ControlStateMachineSmoothTest, EasingEndsOnceTheReferenceIsWithinATenthOfADegree) {
    control::ControlStateMachine machine(representations::RobotType::TYPE_0);
    // A freshly built state machine starts in the smoothing phase.
    ASSERT_TRUE(machine.isSmoothing());
    NaoJoints measured;
    NaoJoints reference;
    reference.rightFootPitch = MathUtils::degreesToRadians(25.0);

    // From 0 toward 25 degrees the foot moves exactly the limit, and easing continues.
    machine.smooth(measured, reference);
    EXPECT_NEAR(machine.getJoints().rightFootPitch, LIMIT, 1e-12);
    EXPECT_TRUE(machine.isSmoothing());

    // Being 0.05 degrees short is within a tenth of a degree, so the reference is returned exactly
    // and smoothing switches off.
    measured.rightFootPitch = reference.rightFootPitch - MathUtils::degreesToRadians(0.05);
    machine.smooth(measured, reference);
    EXPECT_DOUBLE_EQ(machine.getJoints().rightFootPitch, reference.rightFootPitch);
    EXPECT_FALSE(machine.isSmoothing());
}

} // namespace
