/*
 * Checks FollowLine's signed distance to its line and the walk request it makes to step onto the
 * line and walk along it. Also checks that ConductBall sets that line from the ball toward (15,
 * 0). Every request is a walk in CONDUCT mode. Its speed is bounded by the forward speed of the
 * shipped CONDUCT navigation set, which conductSpeed reads once the sets are loaded.
 */
#include "decision_making/behavior/FollowLine.h"

#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/NavigationHelperParams.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::degrees;
using testing::loadShippedNavigationSets;
using testing::walkOf;
using Vector2 = tesmera_lib::math::Vector2<double>;

// The line runs through (1, 0) heading along +y. A robot facing +y has larger x on its right, so
// the distance is x − 1: 2 gives 1, and 0.5 gives −0.5.
TEST(FollowLine, DistanceIsPositiveOnTheRightOfTheLine) {
    FollowLine follow;
    follow.setLine(degrees(90), Vector2(1, 0)); // x = 1, going up the field's y
    EXPECT_NEAR(follow.distanceTo({2, 5}), 1.0, 1e-12) << "right of the line";
    EXPECT_NEAR(follow.distanceTo({0.5, -3}), -0.5, 1e-12) << "left of the line";
    EXPECT_NEAR(follow.distanceTo({1, 7}), 0.0, 1e-12);
}

// The shipped "conduct" set's forward speed (m/s), the walk's bound.
double conductSpeed() {
    // The shipped sets are loaded first, so the default CONDUCT parameters below are read from
    // them.
    loadShippedNavigationSets();
    return NavigationHelperParams::getDefaultParams(control::WalkMode::CONDUCT).maxForwardSpeed;
}

TEST(FollowLine, WalksAlongTheLineAndStepsOntoIt) {
    struct Case {
        const char *label;
        double selfY;
        double selfPsi;
        double forwardSign;
        double sidewaysSign; // robot frame
        double turnSign;
    };
    const Case cases[] = {
        {"on the line, along it", 0, 0, 1, 0, 0},
        {"left of it: step right", 0.1, 0, 1, -1, 0},
        {"right of it: step left", -0.1, 0, 1, 1, 0},
        {"turned left of its direction: turn right", 0, degrees(30), 1, -1, -1},
        {"facing back, on its left: step toward it", 0.1, degrees(180), -1, 1, -1},
    };
    // The line is the x axis, heading +x, and the robot always stands at x = 3. Facing back (180°)
    // at y = 0.1, the robot's own +y points toward field −y. So the step toward the line counts as
    // +1 there, while its forward motion along the line is −1.
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.self(3, c.selfY, c.selfPsi);
        FollowLine follow;
        follow.setLine(0, Vector2(0, 0));
        follow.behave(scene.models());
        auto walk = walkOf(follow.getMovementRequest());
        ASSERT_TRUE(walk) << c.label;
        EXPECT_EQ(walk->getWalkMode(), control::WalkMode::CONDUCT) << c.label;
        const auto &v = walk->getVelocity();
        // Each velocity component is turned into a sign of −1, 0 or 1, with a 1e-9 dead band, and
        // compared with the expected sign.
        EXPECT_EQ((v.translationX > 1e-9) - (v.translationX < -1e-9), c.forwardSign) << c.label;
        EXPECT_EQ((v.translationY > 1e-9) - (v.translationY < -1e-9), c.sidewaysSign) << c.label;
        EXPECT_EQ((v.psi > 1e-9) - (v.psi < -1e-9), c.turnSign) << c.label;
        // The speed limit applies to the combined forward and sideways speed, not to each
        // component on its own.
        EXPECT_LE(std::hypot(v.translationX, v.translationY), conductSpeed() + 1e-9) << c.label;
    }
}

TEST(FollowLine, OnTheLineItWalksAtTheConductSpeed) {
    BehaviorScene scene;
    // The point (−2, 1) lies on the 45° line through (0, 3), since y − 3 = x. With the heading
    // aligned as well, all the speed goes forward, with no step to the side and no turn.
    scene.self(-2, 1, degrees(45));
    FollowLine follow;
    follow.setLine(degrees(45), Vector2(0, 3));
    follow.behave(scene.models());
    const auto &v = walkOf(follow.getMovementRequest())->getVelocity();
    EXPECT_NEAR(v.translationX, conductSpeed(), 1e-9);
    EXPECT_NEAR(v.translationY, 0.0, 1e-9);
    EXPECT_NEAR(v.psi, 0.0, 1e-9);
}

TEST(ConductBall, FollowsTheLineFromTheBallToTheOpponentGoal) {
    struct Case {
        double ballX, ballY;
    };
    for (const Case &c : {Case{5, 0}, Case{14, 3}, Case{-10, -8}}) {
        BehaviorScene scene;
        scene.ball(c.ballX, c.ballY).self(c.ballX - 0.3, c.ballY, 0);
        BehaviorFactory factory;
        factory.getConductBall().behave(scene.models());
        EXPECT_TRUE(factory.getConductBall().getMovementRequest());
        const FollowLine &line = factory.getFollowLine();
        // For the ball at (−10, −8), the angle is atan2(8, 25).
        EXPECT_NEAR(line.getAngle(), std::atan2(-c.ballY, 15 - c.ballX), 1e-12);
        EXPECT_NEAR(line.distanceTo({c.ballX, c.ballY}), 0.0, 1e-12) << "through the ball";
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
