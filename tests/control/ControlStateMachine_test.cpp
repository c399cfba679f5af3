/*
 * Runs ControlStateMachine through the test support's ControlLoop, with the walk modes normal and
 * sprint, a kick and three pages loaded, to check how motions hand over to each other. Walks ease
 * from the measured posture before the gait starts. When another motion is asked for, a walk
 * finishes its steps before going IDLE. Keyframes and kicks run to their end whatever arrives, and
 * a get-up page ends a running motion at once unless that motion is the other get-up page. Between
 * two motions the machine spends one cycle in IDLE. The configuration test checks that walk or
 * kick sets the engines cannot use are refused, naming file and key.
 */
#include "control/ControlStateMachine.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/KeyframeRequest.h"
#include "control/KickRequest.h"
#include "control/WalkMode.h"
#include "control/WalkRequest.h"
#include "control/ControlTestSupport.h"

namespace {

using control::KeyframeRequest;
using control::KickRequest;
using control::MotionStateType;
using control::WalkMode;
using control::WalkRequest;
using control_test::ControlLoop;
using representations::NaoJoints;
using tesmera_lib::math::Pose2D;

// A 0.2 s period is 10 cycles of 0.02 s per step, the figure behind the stopping counts below.
const std::string NORMAL_WALK = R"({"period": 0.2, "zCom": 0.3, "zStep": 0.02, "doubleSupportRatio": 0.2,
                                    "ySeparation": 0.055, "armsCompensationFactor": 0.5})";
// Differs from the normal set in period, 0.18, which the tests read back to tell which set is
// active.
const std::string SPRINT_WALK = R"({"period": 0.18, "zCom": 0.31, "zStep": 0.02, "doubleSupportRatio": 0.15,
                                    "ySeparation": 0.055, "armsCompensationFactor": 0.5})";
// moveZmpDuration, kickDuration and takeFootDuration set the kick length checked in the kick test.
const std::string KICK = R"({"moveZmpDuration": 0.2, "kickDuration": 0.2, "takeFootDuration": 0.3,
                             "kickAmplitude": 0.05, "zFoot": 0.03, "accelerationMoveRatio": 0.2,
                             "ySeparation": 0.055, "zCom": 0.3, "armsCompensationFactor": 0})";
// 0.1 s + 0.1 s.
const std::string NOD = control_test::linearPage(
    "nod", {control_test::step(0.1, {{"leftKneePitch", 0.2}}), control_test::step(0.1, {{"leftKneePitch", 0.4}})});
// Stand-ins for the get-up pages, 0.4 s each.
const std::string FRONT_GET_UP = control_test::linearPage(
    "standUpFromFront", {control_test::step(0.2, {{"leftHipPitch", -0.5}}), control_test::step(0.2, {{"leftHipPitch", 0.0}})});
// The names matter: the get-up tests show the state machine treats these two pages unlike nod.
const std::string ROLL_ONTO_BACK = control_test::linearPage(
    "moveArmToFallBack",
    {control_test::step(0.2, {{"leftShoulderPitch", -1.0}}), control_test::step(0.2, {{"leftShoulderPitch", 0.0}})});

// The forward speed is Pose2D's second argument, read back as translationX; the mode is an int so
// a test can pass a value that has no set.
std::shared_ptr<control::MovementRequest> walkRequest(double forward, int mode = WalkMode::NORMAL) {
    return std::make_shared<WalkRequest>(Pose2D(0.0, forward, 0.0), WalkMode(mode));
}

class MotionStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto branch = control_test::controlBranch({NOD, FRONT_GET_UP, ROLL_ONTO_BACK});
        control_test::addWalkAndKick(*branch, {{"normal", NORMAL_WALK}, {"sprint", SPRINT_WALK}}, KICK);
        loop.control.setParameter(*branch);
    }

    control::ControlStateMachine &machine() { return loop.control.getStateMachine(); }

    // Cycles with the same request until the machine is in the state, at
    // most the given number; the number of cycles run.
    int cycleUntil(MotionStateType::MOTION_STATE_TYPE state, int maximumCycles) {
        // Counts from 1, so a return of n means the state appeared after the nth cycle; -1 if it
        // never did within the limit.
        for (int i = 1; i <= maximumCycles; ++i) {
            loop.cycle();
            if (loop.state() == state) {
                return i;
            }
        }
        return -1;
    }

    // Walks at the speed until the easing into the walk is over and the gait
    // has run for the given cycles.
    void walkSteadily(double forward, int gaitCycles) {
        loop.decisionMaking.movementRequest = walkRequest(forward);
        // The request must switch to WALK in its first cycle.
        ASSERT_GT(cycleUntil(MotionStateType::WALK, 1), 0);
        // Bounded at 200 cycles so a stuck easing fails the assert below instead of hanging.
        for (int i = 0; i < 200 && machine().isSmoothing(); ++i) {
            loop.cycle();
        }
        ASSERT_FALSE(machine().isSmoothing());
        for (int i = 0; i < gaitCycles; ++i) {
            loop.cycle();
        }
    }

    ControlLoop loop;
};

TEST_F(MotionStateMachineTest, WalkEasesFromTheMeasuredPostureIntoTheGait) {
    loop.decisionMaking.movementRequest = walkRequest(0.3);
    int easingCycles = 0;
    // A do-while, so the cycle that ends the easing is counted too.
    do {
        const NaoJoints measured = loop.robot.angles;
        loop.cycle();
        ASSERT_EQ(loop.state(), MotionStateType::WALK);
        if (machine().isSmoothing()) {
            // At most 10 degrees from where each body joint was measured.
            EXPECT_LE((loop.control.getJoints() - measured).lInfiniteNorm(), 0.17453292519943295 + 0.001);
            // The gait's step time stays 0 until the easing is over.
            EXPECT_EQ(machine().getWalkEngine().getStepTime(), 0.0);
        }
        ++easingCycles;
    } while (machine().isSmoothing() && easingCycles < 200);
    EXPECT_GT(easingCycles, 3);
    EXPECT_FALSE(machine().isSmoothing());

    for (int i = 0; i < 50; ++i) {
        loop.cycle();
    }
    EXPECT_EQ(loop.state(), MotionStateType::WALK);
    EXPECT_GT(loop.control.getWalkOdometry().translationX, 0.0);
    // After 50 gait cycles the engine runs at the requested 0.3.
    EXPECT_NEAR(machine().getWalkEngine().getCurrentVelocity().translationX, 0.3, 1e-6);
}

TEST_F(MotionStateMachineTest, AnotherMotionStopsTheWalkWhichFinishesItsStepsFirst) {
    walkSteadily(0.4, 37);
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("nod", false);

    int walkingCycles = 0;
    while (loop.state() == MotionStateType::WALK && walkingCycles < 100) {
        loop.cycle();
        ++walkingCycles;
        if (loop.state() == MotionStateType::WALK) {
            // Every cycle still in WALK must already be stopping.
            EXPECT_TRUE(machine().getWalkEngine().isStopping());
        }
    }
    // The rest of the current step and the two standing steps.
    EXPECT_GT(walkingCycles, 20);
    // At 10 cycles per 0.2 s step, two standing steps take 20 cycles and the rest of the current
    // step up to 10 more, so 21 to 30.
    EXPECT_LE(walkingCycles, 30);
    EXPECT_EQ(loop.state(), MotionStateType::IDLE);
    EXPECT_TRUE(machine().getWalkEngine().hasStopped());
    // Odometry reads 0 once the walk is idle.
    EXPECT_EQ(loop.control.getWalkOdometry().translationX, 0.0);

    // The nod starts only in the cycle after IDLE.
    loop.cycle();
    EXPECT_EQ(loop.state(), MotionStateType::KEYFRAME);
}

TEST_F(MotionStateMachineTest, RunningWalkTakesUpNewVelocityAndModeSet) {
    walkSteadily(0.2, 20);
    loop.decisionMaking.movementRequest = walkRequest(0.5, WalkMode::SPRINT);
    loop.cycle();
    EXPECT_EQ(loop.state(), MotionStateType::WALK);
    // The new velocity and mode take effect in the same cycle, with no stop in between.
    EXPECT_EQ(machine().getWalkEngine().getDesiredVelocity().translationX, 0.5);
    EXPECT_EQ(machine().getWalkEngine().getWalkParams().period, 0.18);

    // A mode without a set of its own keeps the current one.
    loop.decisionMaking.movementRequest = walkRequest(0.5, 2);
    loop.cycle();
    EXPECT_EQ(machine().getWalkEngine().getWalkParams().period, 0.18);

    // Without a request the walk goes on as last asked.
    loop.decisionMaking.movementRequest.reset();
    loop.cycle();
    EXPECT_EQ(loop.state(), MotionStateType::WALK);
    EXPECT_FALSE(machine().getWalkEngine().isStopping());
}

TEST_F(MotionStateMachineTest, KeyframeRunsToItsEndWhileWalkRequestsArrive) {
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("nod", false);
    loop.cycle();
    ASSERT_EQ(loop.state(), MotionStateType::KEYFRAME);

    loop.decisionMaking.movementRequest = walkRequest(0.3);
    // Nod's 0.2 s is 10 cycles and one has run, so at least 9 more go by before IDLE while the
    // walk request waits.
    const int keyframeCycles = cycleUntil(MotionStateType::IDLE, 100);
    EXPECT_GE(keyframeCycles, 9);
    loop.cycle();
    EXPECT_EQ(loop.state(), MotionStateType::WALK);
}

TEST_F(MotionStateMachineTest, KickRunsToItsEndWhateverIsAsked) {
    // Standard output belongs to the player's few diagnostics, not to every
    // cycle of a motion.
    ::testing::internal::CaptureStdout();
    loop.decisionMaking.movementRequest = std::make_shared<KickRequest>();
    loop.cycle();
    ASSERT_EQ(loop.state(), MotionStateType::KICK);

    loop.decisionMaking.movementRequest = walkRequest(0.3);
    const int kickCycles = cycleUntil(MotionStateType::IDLE, 500);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // 2 * 0.2 + 2 * 0.3 + 0.2 s of kick after the easing.
    EXPECT_GE(kickCycles, 60);
    // Reaching IDLE must mean the kick was made, not cut short.
    EXPECT_TRUE(machine().getKickEngine().hasKicked());
    loop.cycle();
    EXPECT_EQ(loop.state(), MotionStateType::WALK);
}

// A robot on the ground gains nothing from the rest of a step or a kick.
TEST_F(MotionStateMachineTest, GetUpEndsAnyRunningMotionAtOnceButAnotherGetUp) {
    struct Case {
        std::string motion;
        std::shared_ptr<control::MovementRequest> request;
        std::string playing; // the page once the get-up is asked for
    };
    const std::vector<Case> cases = {
        {"walk", walkRequest(0.4), "standUpFromFront"},
        {"kick", std::make_shared<KickRequest>(), "standUpFromFront"},
        {"keyframe", std::make_shared<KeyframeRequest>("nod", false), "standUpFromFront"},
        {"roll onto the back", std::make_shared<KeyframeRequest>("moveArmToFallBack", false), "moveArmToFallBack"},
    };
    // A fresh loop for each case, so every motion starts from rest and no case sees another's
    // state.
    for (const auto &[motion, request, playing] : cases) {
        ControlLoop fresh;
        auto branch = control_test::controlBranch({NOD, FRONT_GET_UP, ROLL_ONTO_BACK});
        control_test::addWalkAndKick(*branch, {{"normal", NORMAL_WALK}, {"sprint", SPRINT_WALK}}, KICK);
        fresh.control.setParameter(*branch);
        fresh.decisionMaking.movementRequest = request;
        // Five cycles put the motion under way; the assert below confirms it.
        for (int i = 0; i < 5; ++i) {
            fresh.cycle();
        }
        ASSERT_NE(fresh.state(), MotionStateType::IDLE) << motion;

        fresh.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("standUpFromFront", false);
        // One cycle only: the get-up must take over at once, except that a running
        // moveArmToFallBack stays.
        fresh.cycle();
        EXPECT_EQ(fresh.state(), MotionStateType::KEYFRAME) << motion;
        EXPECT_EQ(fresh.control.getKeyframePlayer().getCurrentPage()->getName(), playing) << motion;
    }
}

TEST_F(MotionStateMachineTest, GetUpRunsToItsEndWhateverIsAsked) {
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("standUpFromFront", false);
    loop.cycle();
    ASSERT_EQ(loop.state(), MotionStateType::KEYFRAME);

    // The other get-up page is asked for during this one and must not replace it.
    loop.decisionMaking.movementRequest = std::make_shared<KeyframeRequest>("moveArmToFallBack", false);
    for (int i = 0; i < 5; ++i) {
        loop.cycle();
        EXPECT_EQ(machine().getKeyframePlayer().getCurrentPage()->getName(), "standUpFromFront");
    }
    // 0.4 s is 20 cycles, well inside the 100 allowed.
    EXPECT_GT(cycleUntil(MotionStateType::IDLE, 100), 0);
}

TEST_F(MotionStateMachineTest, NoWalkNoOdometry) {
    for (int i = 0; i < 5; ++i) {
        loop.cycle();
        EXPECT_EQ(loop.control.getWalkOdometry().translationX, 0.0);
    }
    // The first step is planned from standing, so forward motion starts
    // with the second.
    walkSteadily(0.3, 30);
    EXPECT_GT(loop.control.getWalkOdometry().translationX, 0.0);
}

TEST(MotionStateMachineConfiguration, RefusesWalkAndKickSetsThatCannotDriveTheEngines) {
    struct Case {
        std::string walk;
        std::string kick;
        std::string file;
        std::string key;
    };
    // Each case pairs a set the engines cannot use with the file and the quoted key the error
    // message must name.
    const Case cases[] = {
        {R"({"period": 0, "zCom": 0.3, "doubleSupportRatio": 0.2})", KICK, "walk/normal-parameters.json",
         "\"period\""},
        {R"({"period": 0.2, "zCom": 0.3, "doubleSupportRatio": 1.5})", KICK, "walk/normal-parameters.json",
         "\"doubleSupportRatio\""},
        {NORMAL_WALK, R"({"moveZmpDuration": 0.2, "kickDuration": 0.2, "takeFootDuration": 0.3, "zCom": 0,
                          "accelerationMoveRatio": 0.2})",
         "kick/normal-parameters.json", "\"zCom\""},
    };
    for (const Case &c : cases) {
        // A fresh ControlImpl per case, holding only a normal walk mode and the kick, no pages.
        control::ControlImpl control(representations::RobotType::TYPE_0);
        auto branch = control_test::controlBranch({});
        control_test::addWalkAndKick(*branch, {{"normal", c.walk}}, c.kick);
        try {
            control.setParameter(*branch);
            // Reached only if setParameter accepted the set.
            ADD_FAILURE() << "accepted " << c.walk << " / " << c.kick;
        } catch (const std::invalid_argument &error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.key), std::string::npos) << message;
        }
    }
}

} // namespace
