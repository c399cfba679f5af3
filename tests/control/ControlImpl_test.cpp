/*
 * Drives ControlImpl through ControlLoop. Each cycle senses a simulated robot's server message,
 * runs control, then moves the robot by the returned joint velocities for 0.02 s of simulation
 * time. The fixture loads the pages WAVE and NOD before every test. Tests set movement or look
 * requests on the fake decision making and check the state machine's state, the keyframe player's
 * current page, the target joints from getJoints and the angles the robot ends up at. Cycle counts
 * follow from the simulation clock: a 1 s page spans about 50 cycles.
 */
#include "control/ControlImpl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/KeyframeRequest.h"
#include "tesmera_lib/math/MathUtils.h"
#include "control/ControlTestSupport.h"

namespace {

using control::KeyframeRequest;
using control::LookRequest;
using control::MotionStateType;
using control_test::ControlLoop;
using control_test::linearPage;
using control_test::step;
using representations::NaoJoints;

// Two postures in the motion engines' joint directions.
const std::vector<std::pair<std::string, double>> FIRST_POSTURE = {
    {"leftShoulderPitch", 0.6}, {"rightShoulderPitch", -0.4}, {"leftHipPitch", 0.3}, {"rightKneePitch", 0.5},
    {"leftFootPitch", -0.2},    {"rightFootRoll", 0.1},       {"neckYaw", 0.7}};
// neckYaw changes sign between the two postures, so a page that reached the head would show up in
// the neck checks.
const std::vector<std::pair<std::string, double>> LAST_POSTURE = {
    {"leftShoulderPitch", 1.2}, {"rightShoulderPitch", 0.2}, {"leftHipPitch", -0.2}, {"rightKneePitch", 0.9},
    {"leftFootPitch", 0.1},     {"rightFootRoll", -0.05},    {"leftArmRoll", 0.3},   {"neckYaw", -0.7}};

// Reaches its first posture in 0.4 s, then moves to the last in 0.6 s.
const std::string WAVE = linearPage("wave", {step(0.4, FIRST_POSTURE), step(0.6, LAST_POSTURE)});
// A short one, 0.1 s + 0.1 s.
const std::string NOD = linearPage("nod", {step(0.1, {{"leftKneePitch", 0.2}}), step(0.1, {{"leftKneePitch", 0.4}})});

// A posture of the page in the simulator's joint directions, as the robot
// should end up.
NaoJoints simulatorPosture(const std::vector<std::pair<std::string, double>> &posture) {
    // Keys are matched to hinge labels ignoring case; a key that matches no label is dropped
    // without notice, which is why the first test asserts a non-zero result.
    NaoJoints joints;
    for (const auto &joint : posture) {
        for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
            const auto hinge = static_cast<NaoJoints::HINGE_JOINTS>(i);
            std::string label = NaoJoints::getLabel(hinge);
            std::string key = joint.first;
            std::transform(label.begin(), label.end(), label.begin(), ::tolower);
            std::transform(key.begin(), key.end(), key.begin(), ::tolower);
            if (label == key) {
                joints.setValue(hinge, joint.second);
            }
        }
    }
    // Multiplying by the direction factors turns engine directions into the simulator's; the
    // neck's factor is 0, as the measured-angle test below shows, so neck entries of a posture
    // come out as 0.
    return joints * NaoJoints::getNaoDirectionsFixing();
}

// The L-infinity distance over every hinge joint; 0 only for equal postures.
double largestDifference(const NaoJoints &a, const NaoJoints &b) {
    double largest = 0.0;
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        largest = std::max(largest, std::fabs(a.getValue(joint) - b.getValue(joint)));
    }
    return largest;
}

// Each test gets a fresh loop whose robot starts at zero angles with its clock at 1.0 s; pages are
// added as files, and the player finds them by the name inside each file.
class ControlImplTest : public ::testing::Test {
protected:
    void SetUp() override { loop.control.setParameter(*control_test::controlBranch({WAVE, NOD})); }

    std::shared_ptr<control::keyframe::KeyframePage> currentPage() {
        return loop.control.getKeyframePlayer().getCurrentPage();
    }

    ControlLoop loop;
};

TEST_F(ControlImplTest, SimulationClockDrivesAKeyframeMotionThatTheCommandsTrack) {
    // Posture labels must match the page's keys, or the comparison below
    // would pass vacuously.
    ASSERT_GT(simulatorPosture(LAST_POSTURE).lInfiniteNorm(), 1.0);
    // Nonzero start angles give the page's first step something to move from.
    loop.robot.angles.leftShoulderPitch = -0.3;
    loop.robot.angles.rightHipRoll = 0.2;
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("wave", false);

    loop.cycle();
    ASSERT_EQ(loop.state(), MotionStateType::KEYFRAME);
    EXPECT_EQ(currentPage()->getName(), "wave");
    // From now on nothing is requested: the motion goes on by itself.
    loop.decisionMaking.movementRequest.reset();

    // The request cycle above counts as one; the 1 s page then needs 1 / 0.02 = 50 more cycles,
    // hence about 51.
    int cycles = 1;
    double largestLag = 0.0;
    // The 200-cycle bound stops the loop if the page never ends.
    while (loop.state() == MotionStateType::KEYFRAME && cycles < 200) {
        // Taken before the cycle, so the lag compares this cycle's target with where the robot was
        // when sensed.
        const NaoJoints measured = loop.robot.angles;
        loop.cycle();
        ++cycles;
        // Only while the page plays its steps; the other phases of the page are not compared.
        if (currentPage()->isInSteps()) {
            largestLag = std::max(largestLag, largestDifference(loop.control.getJoints(), measured));
        }
    }
    // 1 s of simulation time: the page ends in the cycle that reaches it,
    // although the game-state clock never moved.
    EXPECT_EQ(loop.state(), MotionStateType::IDLE);
    EXPECT_NEAR(cycles, 51, 1);
    // Following a 1 rad/s ramp with the joint gain lags by about 0.06 rad.
    EXPECT_LT(largestLag, 0.15);

    // Idle holds the last posture; the robot settles on it.
    for (int i = 0; i < 25; ++i) {
        // 25 cycles give 0.5 s to close the lag; 0.005 rad is far above the message's rounding to
        // hundredths of a degree.
        loop.cycle();
    }
    EXPECT_EQ(loop.state(), MotionStateType::IDLE);
    EXPECT_LT(largestDifference(loop.robot.angles, simulatorPosture(LAST_POSTURE)), 0.005);
    // Motions never move the head.
    EXPECT_EQ(loop.control.getJoints().neckYaw, 0.0);
}

TEST_F(ControlImplTest, GameStateClockDoesNotDriveMotion) {
    // Only "t" runs: the page never gets past its start.
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("nod", false);
    // robot.move is skipped, so "now" stays at 1.0 while gameTime advances 100 × 0.02 = 2 s; were
    // motion timed by game time, the 0.2 s page would have ended long before.
    for (int i = 0; i < 100; ++i) {
        loop.robot.sense(loop.perception);
        loop.control.control(loop.perception, loop.decisionMaking);
        loop.robot.gameTime += control_test::SimulatedRobot::CYCLE;
    }
    EXPECT_EQ(loop.state(), MotionStateType::KEYFRAME);
    EXPECT_FALSE(currentPage()->isInSteps());
}

TEST_F(ControlImplTest, KeyframeRequestWhileAKeyframePlaysWaitsForItsEnd) {
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("wave", false);
    loop.cycle();
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("nod", false);
    // Counts the request cycle, as in the first test.
    int cycles = 1;
    while (currentPage()->getName() == "wave" && cycles < 200) {
        // Taken before the cycle: a page already finished must be replaced during that cycle, so
        // still seeing wave afterwards means it was unfinished.
        const bool wasFinished = currentPage()->hasFinished();
        loop.cycle();
        ++cycles;
        if (currentPage()->getName() == "wave") {
            EXPECT_FALSE(wasFinished);
            if (currentPage()->hasFinished()) {
                // Idle at the end of the cycle in which the page finished.
                EXPECT_EQ(loop.state(), MotionStateType::IDLE);
            } else {
                EXPECT_EQ(loop.state(), MotionStateType::KEYFRAME);
            }
        }
    }
    // About 51 cycles of wave plus the one in which nod takes over; nod has only just started, so
    // it is not yet in its steps.
    EXPECT_NEAR(cycles, 52, 1);
    EXPECT_EQ(loop.state(), MotionStateType::KEYFRAME);
    EXPECT_FALSE(currentPage()->isInSteps());
}

TEST_F(ControlImplTest, RepeatedRequestRestartsThePageAfterItEnds) {
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("nod", false);
    std::vector<MotionStateType::MOTION_STATE_TYPE> states;
    // 14 cycles cover one pass of nod (0.2 / 0.02 = 10 cycles), its IDLE cycle and the start of
    // the next pass.
    for (int i = 0; i < 14; ++i) {
        loop.cycle();
        states.push_back(loop.state());
    }
    // 0.2 s: the tenth cycle reaches the end, the eleventh starts over.
    const auto idle = std::find(states.begin(), states.end(), MotionStateType::IDLE);
    ASSERT_NE(idle, states.end());
    // The index counts from 0; the tolerance of 1 absorbs where the clock lands on the page's end.
    EXPECT_NEAR(idle - states.begin(), 10, 1);
    ASSERT_NE(idle + 1, states.end());
    EXPECT_EQ(*(idle + 1), MotionStateType::KEYFRAME);
    // A single IDLE: the request stays set, so the page restarts at once.
    EXPECT_EQ(std::count(states.begin(), states.end(), MotionStateType::IDLE), 1);
}

TEST_F(ControlImplTest, LookRequestOverridesTheNeckAlsoDuringKeyframes) {
    // Yaw then pitch, as the checks below read them.
    loop.decisionMaking.lookRequest = std::make_shared<LookRequest>(0.5, -0.25);
    loop.cycle();
    EXPECT_EQ(loop.state(), MotionStateType::IDLE);
    EXPECT_EQ(loop.control.getJoints().neckYaw, 0.5);
    EXPECT_EQ(loop.control.getJoints().neckPitch, -0.25);

    // The page has neck angles of its own; the look request wins.
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("wave", false);
    // 30 cycles are 0.6 s, inside wave's 1 s, so the state stays KEYFRAME throughout.
    for (int i = 0; i < 30; ++i) {
        loop.cycle();
        ASSERT_EQ(loop.state(), MotionStateType::KEYFRAME);
        EXPECT_EQ(loop.control.getJoints().neckYaw, 0.5);
        EXPECT_EQ(loop.control.getJoints().neckPitch, -0.25);
    }
    // The robot only comes near the request, since the commands close the gap over cycles and the
    // message rounds its angles.
    EXPECT_NEAR(loop.robot.angles.neckYaw, 0.5, 0.01);
    EXPECT_NEAR(loop.robot.angles.neckPitch, -0.25, 0.01);
}

TEST_F(ControlImplTest, IdleBeforeAnyMotionDrivesTheJointsToZero) {
    loop.robot.angles.leftKneePitch = 0.8;
    loop.robot.angles.rightShoulderYaw = -0.5;
    loop.robot.angles.neckPitch = 0.3;
    loop.cycle();
    // Before any motion, idle's target is all zeros whatever was measured.
    EXPECT_EQ(loop.control.getJoints().lInfiniteNorm(), 0.0);
    // Commands are velocities, so each points back toward 0 against its displacement: a positive
    // angle gets a negative command.
    EXPECT_LT(loop.control.getJointsCommands().leftKneePitch, 0.0);
    EXPECT_GT(loop.control.getJointsCommands().rightShoulderYaw, 0.0);
    EXPECT_LT(loop.control.getJointsCommands().neckPitch, 0.0);
    // 50 more cycles (1 s) let the robot settle within 0.005 rad.
    for (int i = 0; i < 50; ++i) {
        loop.cycle();
    }
    EXPECT_EQ(loop.state(), MotionStateType::IDLE);
    EXPECT_EQ(largestDifference(loop.control.getJoints(), NaoJoints()), 0.0);
    EXPECT_LT(largestDifference(loop.robot.angles, NaoJoints()), 0.005);
}

TEST_F(ControlImplTest, UnknownPageNameIsAnError) {
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("noSuchPage", false);
    // The unknown name reaches the caller of cycle as std::out_of_range.
    EXPECT_THROW(loop.cycle(), std::out_of_range);
}

TEST_F(ControlImplTest, MotionsReadTheCyclesTimeAndTheMeasuredAnglesInTheirOwnDirections) {
    // 12 degrees prints as exactly 12.00 in the message, so parsing loses nothing and the 1e-12
    // tolerance holds.
    const double angle = tesmera_lib::math::MathUtils::degreesToRadians(12.0);
    loop.robot.angles = NaoJoints(std::vector<double>(NaoJoints::NUM_HINGE_JOINTS, angle));
    loop.robot.sense(loop.perception);
    // motionInput is static: it maps one perception to the time and measured angles a motion sees.
    const control::MotionInput input = control::ControlImpl::motionInput(loop.perception.getAgentPerception());
    // The simulation clock "now", which starts at 1.0; gameTime is still 0.
    EXPECT_DOUBLE_EQ(input.time, 1.0);
    // Turned once, joint by joint; the neck reads 0.
    const NaoJoints &directions = NaoJoints::getNaoDirectionsFixing();
    for (int k = 0; k < NaoJoints::NUM_HINGE_JOINTS; ++k) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(k);
        EXPECT_NEAR(input.measured.getValue(joint), angle * directions.getValue(joint), 1e-12)
            << NaoJoints::getLabel(joint);
    }

    loop.cycle();
    // sense runs before move, so this cycle read now = 1.0 before the robot's clock advanced.
    EXPECT_DOUBLE_EQ(loop.control.getStateMachine().getLastTime(), 1.0);
}

// No loop here: setParameter alone loads pages. An empty branch gives none, and one file gives one
// page keyed by its name, not its file path.
TEST(ControlImplConfigurationTest, ControlBranchWithoutStateMachineLoadsNothing) {
    control::ControlImpl control(representations::RobotType::TYPE_0);
    control_test::Branch empty;
    control.setParameter(empty);
    EXPECT_TRUE(control.getKeyframePlayer().getPageManager().getPages().empty());
    control.setParameter(*control_test::controlBranch({NOD}));
    EXPECT_EQ(control.getKeyframePlayer().getPageManager().getPages().count("nod"), 1u);
}

} // namespace
