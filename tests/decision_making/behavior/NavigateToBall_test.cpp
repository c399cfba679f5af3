/*
 * Tests NavigateToBall by placing the robot and ball in a BehaviorScene, running behave on the
 * scene's models through a BehaviorFactory's instance, and reading the walk request that results.
 * The cases check the signs of the forward and turn commands for balls around the robot, a zero
 * command when standing on the ball, a lost ball being handed to the factory's NavigateToPosition
 * as its target, and a non-finite own pose clearing the request.
 */
#include "decision_making/behavior/NavigateToBall.h"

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

TEST(NavigateToBall, WalksToTheBallFacingIt) {
    struct Case {
        const char *label;
        double ballX, ballY;
        double selfPsi;
        double forwardSign; // of the commanded x; 0: none
        double turnSign;    // of the commanded psi
    };
    // In the last case the ball lies at about -178 deg from a robot heading 179 deg; the error
    // -357 deg normalizes to about +3 deg, so the turn is positive and small enough to walk
    // forward. The 0.01 in "behind" moves the ball off exactly 180 deg, so the turn direction is
    // decided.
    const Case cases[] = {
        {"ahead, far: straight on", 3, 0, 0, 1, 0},
        {"ahead, close: straight on", 0.2, 0, 0, 1, 0},
        {"behind, far: turn first", -3, 0.01, 0, 0, 1},
        {"left, close: turn left", 0, 0.2, 0, 0, 1},
        {"right, close: turn right", 0, -0.2, 0, 0, -1},
        {"ahead of a robot facing -x, across the cut: the short way", -3, -0.1, degrees(179), 1, 1},
    };
    for (const Case &c : cases) {
        // A fresh scene and factory per case keep one case's state out of the next.
        BehaviorScene scene;
        scene.self(0, 0, c.selfPsi).ball(c.ballX, c.ballY);
        BehaviorFactory factory;
        NavigateToBall &navigate = factory.getNavigateToBall();
        navigate.behave(scene.models());
        auto walk = walkOf(navigate.getMovementRequest());
        ASSERT_TRUE(walk) << c.label;
        const auto &v = walk->getVelocity();
        // The tolerance maps each component to -1, 0 or 1, so a residue such as 1e-12 counts as no
        // command.
        EXPECT_EQ((v.translationX > 1e-9) - (v.translationX < -1e-9), c.forwardSign) << c.label;
        EXPECT_EQ((v.psi > 1e-9) - (v.psi < -1e-9), c.turnSign) << c.label;
    }
}

// With the ball on the robot the direction to it is undefined; EXPECT_DOUBLE_EQ also fails on NaN,
// so this checks that no NaN reaches the command.
TEST(NavigateToBall, AtTheBallItKeepsItsHeadingAndCommandsNothingNotANumber) {
    BehaviorScene scene;
    scene.self(1, 1, 0.5).ball(1, 1);
    BehaviorFactory factory;
    factory.getNavigateToBall().behave(scene.models());
    auto walk = walkOf(factory.getNavigateToBall().getMovementRequest());
    ASSERT_TRUE(walk);
    EXPECT_DOUBLE_EQ(walk->getVelocity().translationX, 0.0);
    EXPECT_DOUBLE_EQ(walk->getVelocity().translationY, 0.0);
    EXPECT_DOUBLE_EQ(walk->getVelocity().psi, 0.0);
}

// The third ball argument is false; the lost ball's position still becomes the target of the
// factory's NavigateToPosition.
TEST(NavigateToBall, ALostBallIsSoughtWhereItWasLastKnown) {
    BehaviorScene scene;
    scene.ball(0.2, 0.1, false);
    BehaviorFactory factory;
    factory.getNavigateToBall().behave(scene.models());
    EXPECT_TRUE(factory.getNavigateToBall().getMovementRequest());
    EXPECT_DOUBLE_EQ(factory.getNavigatePosition().getTarget().translationX, 0.2);
}

TEST(NavigateToBall, AnOwnPoseThatIsNotFiniteGivesNoRequest) {
    BehaviorScene scene;
    scene.ball(1, 0);
    BehaviorFactory factory;
    factory.getNavigateToBall().behave(scene.models());
    ASSERT_TRUE(factory.getNavigateToBall().getMovementRequest());
    // The first behave left a request, so this checks that a NaN pose clears it rather than
    // keeping the old one.
    scene.self(NAN, 0, 0);
    EXPECT_NO_THROW(factory.getNavigateToBall().behave(scene.models()));
    EXPECT_FALSE(factory.getNavigateToBall().getMovementRequest());
}

} // namespace
} // namespace behavior
} // namespace decision_making
