// Where a shot is aimed: the centre of the goal unless somebody stands on
// that line, then the goal point whose line passes farthest from them.
#include "decision_making/behavior/kick_behavior/OpenGoalTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace decision_making {
namespace behavior {
namespace kick_behavior {
namespace {

using tesmera_lib::math::Vector2;

TEST(OpenGoalTarget, AimsPastTheOpponentsInTheWay) {
    // The goal centre is at x 15, and every target must lie exactly on that goal line, so only y
    // varies between the cases.
    const Vector2<double> goal(15.0, 0.0);
    const struct {
        const char *label;
        Vector2<double> ball;
        std::vector<Vector2<double>> opponents;
        // The expected y of each target: the keeper on the centre line sends the aim to 0.7, a
        // keeper 0.1 to the left flips it to -0.7, and a keeper 0.6 off the line already leaves
        // the centre clear.
        double y;
    } cases[] = {
        {"nobody: the centre", {12, 0}, {}, 0.0},
        {"keeper on the centre line: the farthest point inside the post", {12, 0}, {{14, 0}}, 0.7},
        {"keeper a little to the left: the right side", {12, 0}, {{14, 0.1}}, -0.7},
        {"keeper 0.6 m off the line: the centre is clear", {12, 0}, {{14, 0.6}}, 0.0},
        {"opponents behind the ball or the goal line do not block", {12, 0}, {{11, 0}, {15.5, 0}}, 0.0},
        {"from off to the side: between the keeper and the near post", {12, -2}, {{14, -0.3}}, -0.35},
        {"between two opponents: the middle, the widest gap", {12, 0}, {{14, 0.45}, {14, -0.45}}, 0.0},
    };
    for (const auto &c : cases) {
        const Vector2<double> target = OpenGoalTarget::choose(c.ball, goal, c.opponents);
        EXPECT_DOUBLE_EQ(15.0, target.x) << c.label;
        EXPECT_NEAR(c.y, target.y, 1e-9) << c.label;
    }
}

// The clearance is the nearest opponent's distance from the ball-to-target line, capped at
// CLEAR_DISTANCE: (3, -0.2) gives 0.2, nearer than the 0.3 of (5, 0.3); a player 2 off the line
// gives the cap; and a zero-length shot gives the cap even with an opponent on the ball.
TEST(OpenGoalTarget, ClearanceIsTheNearestOpponentBetweenBallAndTargetAtMostClear) {
    const Vector2<double> ball(0, 0), target(10, 0);
    EXPECT_DOUBLE_EQ(OpenGoalTarget::CLEAR_DISTANCE, OpenGoalTarget::clearance(ball, target, {}));
    EXPECT_DOUBLE_EQ(0.2, OpenGoalTarget::clearance(ball, target, {{5, 0.3}, {3, -0.2}, {-1, 0}}));
    EXPECT_DOUBLE_EQ(OpenGoalTarget::CLEAR_DISTANCE, OpenGoalTarget::clearance(ball, target, {{5, 2}}));
    EXPECT_DOUBLE_EQ(OpenGoalTarget::CLEAR_DISTANCE, OpenGoalTarget::clearance(ball, ball, {{0, 0}}));
}

} // namespace
} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
