/*
 * Tests NavigateToPosition: exact commands near the target from the shipped "normal", "sprint" and
 * "turn" sets, the closeness hysteresis and the goalkeeper's larger threshold, precise mode and a
 * minimum speed, non-finite input, and a closed loop in which a KinematicRobot follows the
 * commands. Targets are set with setTarget before each behave, and closed-loop and hysteresis
 * cases use the factory's instance, since far from the target its request is the potential-field
 * behavior's.
 */
#include "decision_making/behavior/NavigateToPosition.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::degrees;
using testing::walkOf;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

// Close to the target (the "normal" set's threshold, 0.3 m) the pose
// controller walks at velocity_gain (2 /s, "sprint" set) times the distance
// within the sprint limits, and turns with the "turn" set (gain 2.5 /s).
TEST(NavigateToPosition, CommandsTowardATargetCloseByInTheRobotsFrame) {
    struct Case {
        const char *label;
        Pose2D self;
        Pose2D target;
        // Pose2D takes psi first, then x and y.
        Pose2D expected; // psi, x, y
    };
    // Worked: "ahead" 0.2 m times gain 2 gives 0.4; "left" gives 0.4, capped at the 0.3 side
    // limit; the robot at (1, 1) heading 90 deg sees (1, 1.1) as 0.1 m ahead, so 0.2; 179 against
    // -179 is a 358 deg error normalized to -2, times 2.5; a 90 deg error gives 225 deg/s, clamped
    // to 115, leaving no translation.
    const Case cases[] = {
        {"ahead", {0, 0, 0}, {0, 0.2, 0}, {0, 0.4, 0}},
        {"behind", {0, 0, 0}, {0, -0.2, 0}, {0, -0.4, 0}},
        {"left: side limit", {0, 0, 0}, {0, 0, 0.2}, {0, 0, 0.3}},
        {"right: side limit", {0, 0, 0}, {0, 0, -0.2}, {0, 0, -0.3}},
        {"ahead of a robot facing the field's y", {degrees(90), 1, 1}, {degrees(90), 1, 1.1}, {0, 0.2, 0}},
        {"at the target: nothing", {0.3, 2, 2}, {0.3, 2, 2}, {0, 0, 0}},
        {"within the arrival distance: turn only", {0, 0, 0}, {degrees(10), 0.02, 0}, {2.5 * degrees(10), 0, 0}},
        {"target 179, heading -179: through 180", {degrees(-179), 0, 0}, {degrees(179), 0, 0},
         {2.5 * degrees(-2), 0, 0}},
        {"target -179, heading 179: through 180", {degrees(179), 0, 0}, {degrees(-179), 0, 0},
         {2.5 * degrees(2), 0, 0}},
        {"a large heading error turns first", {0, 0, 0}, {degrees(90), 0.2, 0}, {degrees(115), 0, 0}},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.self(c.self.translationX, c.self.translationY, c.self.psi);
        NavigateToPosition navigate;
        navigate.setTarget(c.target);
        navigate.behave(scene.models());
        auto walk = walkOf(navigate.getMovementRequest());
        ASSERT_TRUE(walk) << c.label;
        // Outside precise mode the request always uses the sprint walk.
        EXPECT_EQ(walk->getWalkMode(), control::WalkMode::SPRINT) << c.label;
        EXPECT_NEAR(walk->getVelocity().translationX, c.expected.translationX, 1e-9) << c.label;
        EXPECT_NEAR(walk->getVelocity().translationY, c.expected.translationY, 1e-9) << c.label;
        EXPECT_NEAR(walk->getVelocity().psi, c.expected.psi, 1e-9) << c.label;
    }
}

TEST(NavigateToPosition, StaysCloseUntilHalfAThresholdFurther) {
    struct Case {
        const char *label;
        double previousDistance;
        double distance;
        bool close;
    };
    // Threshold 0.3 m: close below 0.3, kept below 0.45.
    const Case cases[] = {
        {"inside", 5.0, 0.2, true},
        {"in the band, coming from far", 5.0, 0.4, false},
        {"in the band, coming from close", 0.1, 0.4, true},
        {"past the band, coming from close", 0.1, 0.5, false},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        BehaviorFactory factory;
        NavigateToPosition &navigate = factory.getNavigatePosition();
        // Order matters: the first call sets the closeness state that the second call's distance
        // is judged against.
        for (double distance : {c.previousDistance, c.distance}) {
            navigate.setTarget(Pose2D(0, distance, 0));
            navigate.behave(scene.models());
        }
        EXPECT_EQ(navigate.isClose(), c.close) << c.label;
        // Far off, the potential-field navigation walks, and its request is ours.
        const auto &far = factory.getPotentialFieldNavigationBehavior();
        // When not close, NavigateToPosition hands on the very request of the factory's
        // potential-field behavior.
        EXPECT_EQ(navigate.getMovementRequest() == far.getMovementRequest(), !c.close) << c.label;
    }
}

TEST(NavigateToPosition, TheGoalkeeperIsCloseWithinAMetre) {
    // At 0.8 m only agent 1 counts as close; agent 7 uses the normal 0.3 m threshold.
    for (int agent : {1, 7}) {
        BehaviorScene scene(agent);
        NavigateToPosition navigate;
        navigate.setTarget(Pose2D(0, 0.8, 0));
        navigate.behave(scene.models());
        EXPECT_EQ(navigate.isClose(), agent == 1) << "agent " << agent;
    }
}

TEST(NavigateToPosition, PreciseModeCapsTheSpeedForOneCallOnly) {
    BehaviorScene scene;
    NavigateToPosition navigate;
    // The target is about 0.27 m away, so gain 2 would ask for about 0.54 m/s; precise mode caps
    // it to 0.2.
    navigate.setTarget(Pose2D(0, 0.25, 0.1));
    navigate.setPreciseMode(true);
    navigate.behave(scene.models());
    auto walk = walkOf(navigate.getMovementRequest());
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->getWalkMode(), control::WalkMode::PRECISE);
    EXPECT_NEAR(std::hypot(walk->getVelocity().translationX, walk->getVelocity().translationY), 0.2, 1e-9);
    // No setPreciseMode before this call, so the mode falls back to sprint.
    navigate.behave(scene.models());
    EXPECT_EQ(walkOf(navigate.getMovementRequest())->getWalkMode(), control::WalkMode::SPRINT);
}

TEST(NavigateToPosition, AMinimumSpeedHoldsUntilArrival) {
    BehaviorScene scene;
    NavigateToPosition navigate;
    for (double distance : {0.1, 0.02}) {
        navigate.setTarget(Pose2D(0, distance, 0));
        // The second argument raises the speed: at 0.1 m gain 2 gives 0.2, lifted to 0.3; at 0.02
        // m the robot has arrived and gets 0, as the 0.03 split in the expectation says.
        navigate.behave(scene.models(), 0.3);
        EXPECT_NEAR(walkOf(navigate.getMovementRequest())->getVelocity().translationX, distance > 0.03 ? 0.3 : 0.0,
                    1e-9)
            << distance;
    }
}

TEST(NavigateToPosition, NoRequestForAPoseOrTargetThatIsNotFinite) {
    BehaviorScene scene;
    NavigateToPosition navigate;
    navigate.setTarget(Pose2D(0, 0.1, 0));
    navigate.behave(scene.models());
    ASSERT_TRUE(navigate.getMovementRequest());
    navigate.setTarget(Pose2D(0, NAN, 0));
    EXPECT_NO_THROW(navigate.behave(scene.models()));
    EXPECT_FALSE(navigate.getMovementRequest());
    // The target is made finite again so that only the infinite heading can clear the request.
    navigate.setTarget(Pose2D(0, 0.1, 0));
    scene.self(0, 0, INFINITY);
    EXPECT_NO_THROW(navigate.behave(scene.models()));
    EXPECT_FALSE(navigate.getMovementRequest());
}

// The robot takes the commanded velocity at the start of each step, as the
// walk does, and its body follows with a first-order lag; the motion is
// integrated over 0.02 s cycles.
struct KinematicRobot {
    static constexpr double CYCLE = 0.02;
    // The command is latched once per 6 cycles.
    static constexpr int CYCLES_PER_STEP = 6; // the sprint walk's 0.12 s period
    // The body's velocity time constant.
    static constexpr double LAG = 0.2;        // s

    Pose2D pose;
    // The command held for the current step.
    Pose2D stepVelocity;
    Pose2D velocity;
    int cycle = 0;

    void follow(const Pose2D &command) {
        // Post-increment latches on cycles 0, 6, 12 and so on.
        if (cycle++ % CYCLES_PER_STEP == 0) {
            stepVelocity = command;
        }
        // 0.02 / 0.2 = 0.1: each cycle the velocity closes a tenth of its gap to the held command.
        const double blend = CYCLE / LAG;
        velocity.psi += (stepVelocity.psi - velocity.psi) * blend;
        velocity.translationX += (stepVelocity.translationX - velocity.translationX) * blend;
        velocity.translationY += (stepVelocity.translationY - velocity.translationY) * blend;
        // The displacement is taken in the robot's frame and composed onto the pose.
        pose = tesmera_lib::math::relativeToGlobal(
            pose, Pose2D(velocity.psi * CYCLE, velocity.translationX * CYCLE, velocity.translationY * CYCLE));
    }
};

TEST(NavigateToPosition, SettlesOnTheTargetWithoutOscillating) {
    struct Case {
        const char *label;
        Pose2D start;
        Pose2D target;
    };
    const Case cases[] = {
        {"close, sideways", {0, -0.2, 0.15}, {0, 0, 0}},
        {"close, facing away", {degrees(180), 0.1, -0.2}, {degrees(30), 0, 0}},
        {"across the +-180 cut", {degrees(-170), 0.2, 0}, {degrees(175), 0, 0}},
        {"from 3 m, round by the potential field", {degrees(90), -3, 0.5}, {degrees(-45), 0, 0}},
    };
    const double positionTolerance = 0.05;
    const double headingTolerance = degrees(5);
    for (const Case &c : cases) {
        BehaviorScene scene;
        BehaviorFactory factory;
        NavigateToPosition &navigate = factory.getNavigatePosition();
        navigate.setTarget(c.target);
        KinematicRobot robot;
        robot.pose = c.start;
        int settledSince = -1;
        double commandAfterSettling = 0.0; // the largest translational command
        // 1000 cycles of 0.02 s are 20 s simulated.
        for (int cycle = 0; cycle < 1000; ++cycle) {
            // The robot's pose feeds back into the scene each cycle, closing the loop.
            scene.self(robot.pose.translationX, robot.pose.translationY, robot.pose.psi);
            navigate.behave(scene.models());
            auto walk = walkOf(navigate.getMovementRequest());
            ASSERT_TRUE(walk) << c.label << " cycle " << cycle;
            const Pose2D &command = walk->getVelocity();
            robot.follow(command);
            // Checked before this cycle's settling test, so the command on the cycle that first
            // settles is not counted.
            if (settledSince >= 0) {
                commandAfterSettling =
                    std::max(commandAfterSettling, std::hypot(command.translationX, command.translationY));
            }
            const bool settled =
                std::hypot(robot.pose.translationX - c.target.translationX,
                           robot.pose.translationY - c.target.translationY) < positionTolerance &&
                std::fabs(MathUtils::normalizeAngle(robot.pose.psi - c.target.psi)) < headingTolerance;
            // Leaving the tolerance resets both, so settledSince marks the start of the last
            // settled stretch.
            if (!settled) {
                settledSince = -1;
                commandAfterSettling = 0.0;
            } else if (settledSince < 0) {
                settledSince = cycle;
            }
        }
        // Settled once and for all, long before the end, and asking for
        // little: a command that swings at full speed round the target would
        // send a real walk stumbling back and forth.
        ASSERT_GE(settledSince, 0) << c.label;
        // 600 cycles are 12 s.
        EXPECT_LT(settledSince, 600) << c.label;
        // Below 0.1 m/s of translational command once settled.
        EXPECT_LT(commandAfterSettling, 2.0 * positionTolerance) << c.label;
        // The body itself must have nearly stopped by the end.
        EXPECT_LT(std::hypot(robot.velocity.translationX, robot.velocity.translationY), 0.01) << c.label;
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
