/*
 * Checks the joint controller's per-joint commands. For a finite error between the desired and
 * measured angle, the command follows the error with its sign and is capped. Ankle joints are
 * capped at the robot type's foot speeds instead. A non-finite angle gives a zero command. Each
 * test builds a controller, calls update with the desired posture first and the measured one
 * second, then reads getCommands.
 */
#include "control/JointsController.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "control/ControlImpl.h"
#include "representations/RobotTypeProfile.h"

namespace {

using control::ControlImpl;
using control::JointsController;
using representations::NaoJoints;
using representations::RobotType;

// One parametrised case: the desired-minus-measured angle and the command expected for it on every
// tested joint.
struct ErrorCase {
    double error;
    double command;
};

class JointsControllerErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The three joints are neck, arm and leg, none of them an ankle, so all share one cap.
TEST_P(JointsControllerErrorTest, SaturatedProportionalCommandOnEveryUnlimitedJoint) {
    JointsController controller(RobotType::TYPE_0, ControlImpl::JOINTS_CONTROLLER_GAIN);
    NaoJoints desired;
    NaoJoints measured;
    // Measured is 0.4 rather than 0, so a command taken from the desired angle alone would not
    // match.
    for (auto joint : {NaoJoints::NECK_YAW, NaoJoints::LEFT_SHOULDER_PITCH, NaoJoints::RIGHT_KNEE_PITCH}) {
        measured.setValue(joint, 0.4);
        desired.setValue(joint, 0.4 + GetParam().error);
    }
    controller.update(desired, measured);
    for (auto joint : {NaoJoints::NECK_YAW, NaoJoints::LEFT_SHOULDER_PITCH, NaoJoints::RIGHT_KNEE_PITCH}) {
        EXPECT_NEAR(controller.getCommands().getValue(joint), GetParam().command, 1e-9) << NaoJoints::getLabel(joint);
    }
    // A joint left at 0 in both postures has zero error and must read exactly zero.
    EXPECT_EQ(controller.getCommands().getValue(NaoJoints::LEFT_HIP_ROLL), 0.0);
}

// Errors of ±1.0 hit the cap of ±6.1395, while ±0.1 stays below it and gives ±1.637022271802352,
// so both sides of the cap and both signs are covered.
INSTANTIATE_TEST_SUITE_P(Errors, JointsControllerErrorTest,
                         ::testing::Values(ErrorCase{1.0, 6.1395}, ErrorCase{-1.0, -6.1395},
                                           ErrorCase{0.1, 1.637022271802352}, ErrorCase{-0.1, -1.637022271802352},
                                           ErrorCase{0.0, 0.0}));

TEST(JointsControllerTest, AnklesAreBoundedByTheRobotTypesSpeeds) {
    const auto profile = representations::RobotTypeProfile::getRobotTypeProfile(RobotType::TYPE_2);
    // Pitch and roll caps can only be told apart if the profile gives them different speeds, so
    // the test stops here when they are equal.
    ASSERT_NE(profile.getFootPitchMaxSpeed(), profile.getFootRollMaxSpeed());
    JointsController controller(RobotType::TYPE_2, ControlImpl::JOINTS_CONTROLLER_GAIN);
    NaoJoints desired;
    // Every hinge joint is asked to move 3.0 from the zero posture, far enough for each command to
    // sit at its cap.
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        desired.setValue(static_cast<NaoJoints::HINGE_JOINTS>(i), 3.0);
    }
    controller.update(desired, NaoJoints());
    const NaoJoints &commands = controller.getCommands();
    // Foot pitch and foot roll take their caps from the profile on both sides, not from the common
    // 6.1395.
    EXPECT_DOUBLE_EQ(commands.leftFootPitch, profile.getFootPitchMaxSpeed());
    EXPECT_DOUBLE_EQ(commands.rightFootPitch, profile.getFootPitchMaxSpeed());
    EXPECT_DOUBLE_EQ(commands.leftFootRoll, profile.getFootRollMaxSpeed());
    EXPECT_DOUBLE_EQ(commands.rightFootRoll, profile.getFootRollMaxSpeed());
    // Knee and hip yaw-pitch show that non-ankle joints on this robot type still stop at 6.1395.
    EXPECT_DOUBLE_EQ(commands.leftKneePitch, 6.1395);
    EXPECT_DOUBLE_EQ(commands.rightHipYawPitch, 6.1395);
}

TEST(JointsControllerTest, NonFiniteTargetOrMeasurementCommandsStandStill) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    JointsController controller(RobotType::TYPE_0, ControlImpl::JOINTS_CONTROLLER_GAIN);
    NaoJoints desired;
    NaoJoints measured;
    // Each non-finite case is on its own joint: NaN target, +inf and -inf targets, NaN measurement
    // with a finite target, and inf on both sides.
    desired.leftShoulderPitch = nan;
    desired.rightShoulderPitch = inf;
    desired.leftKneePitch = -inf;
    measured.rightKneePitch = nan;
    desired.rightKneePitch = 0.1;
    measured.leftFootRoll = inf;
    desired.leftFootRoll = inf;
    // A finite joint next to them is still controlled.
    desired.leftHipPitch = 0.1;

    // A command left over from an earlier cycle must not survive either.
    NaoJoints earlier;
    earlier.leftShoulderPitch = 1.0;
    // This update gives the left shoulder pitch an error of 1.0, leaving a nonzero command there
    // for the next update to clear.
    controller.update(earlier, NaoJoints());
    controller.update(desired, measured);

    const NaoJoints &commands = controller.getCommands();
    for (double command : {commands.leftShoulderPitch, commands.rightShoulderPitch, commands.leftKneePitch,
                           commands.rightKneePitch, commands.leftFootRoll}) {
        EXPECT_EQ(command, 0.0);
    }
    // The error of 0.1 matches the parametrised case, so the same command is expected despite the
    // non-finite neighbours.
    EXPECT_NEAR(commands.leftHipPitch, 1.637022271802352, 1e-9);
}

} // namespace
