// Where a far kick is aimed: at the goal when nobody within the kick's reach
// stands on that line, otherwise the least turned clear direction.
#include "decision_making/behavior/kick_behavior/ClearKickTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "decision_making/behavior/kick_behavior/OpenGoalTarget.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {
namespace {

using tesmera_lib::math::Vector2;

constexpr double DEGREE = 0.017453292519943295;

TEST(ClearKickTarget, TurnsOnlyForOpponentsWithinTheKicksReach) {
    const Vector2<double> goal(15.0, 0.0);
    const struct {
        const char *label;
        Vector2<double> ball;
        std::vector<Vector2<double>> opponents;
        double turnDegrees; // off the goal point's direction; 0: the goal point itself
    } cases[] = {
        {"nobody: the goal", {0, 0}, {}, 0.0},
        {"the line blocked only beyond the reach: the goal", {0, 0}, {{10, 0}, {14, 0}}, 0.0},
        // The idle forward on the line from the centre spot: 15 degrees
        // clears it by 3 m * sin 15 = 0.78 m.
        {"an opponent 3 m ahead: the least turn", {0, 0}, {{3, 0}}, 15.0},
        {"the least turn blocked too: the next", {0, 0}, {{3, 0}, {4.5, 1.2}, {4.5, -1.2}}, 30.0},
    };
    for (const auto &c : cases) {
        const Vector2<double> target = ClearKickTarget::choose(c.ball, goal, c.opponents);
        const Vector2<double> goalPoint = OpenGoalTarget::choose(c.ball, goal, c.opponents);
        if (c.turnDegrees == 0.0) {
            EXPECT_NEAR(goalPoint.x, target.x, 1e-9) << c.label;
            EXPECT_NEAR(goalPoint.y, target.y, 1e-9) << c.label;
            continue;
        }
        const double goalDirection = std::atan2(goalPoint.y - c.ball.y, goalPoint.x - c.ball.x);
        const double turn = std::atan2(target.y - c.ball.y, target.x - c.ball.x) - goalDirection;
        EXPECT_NEAR(c.turnDegrees * DEGREE, std::fabs(turn), 1e-9) << c.label;
        EXPECT_NEAR(ClearKickTarget::REACH, (target - c.ball).abs(), 1e-9) << c.label;
        EXPECT_GE(OpenGoalTarget::clearance(c.ball, target, c.opponents), OpenGoalTarget::CLEAR_DISTANCE) << c.label;
        // Of the two turns, the one whose point lies nearer the field's middle.
        const double other = goalDirection - turn;
        EXPECT_LE(std::fabs(target.y), std::fabs(c.ball.y + ClearKickTarget::REACH * std::sin(other))) << c.label;
    }
}

TEST(ClearKickTarget, AimsAtTheGoalWhenNoDirectionIsClear) {
    const Vector2<double> ball(0, 0), goal(15, 0);
    std::vector<Vector2<double>> wall;
    for (double y = -6.0; y <= 6.0; y += 0.5) {
        wall.emplace_back(3.0, y);
    }
    const Vector2<double> target = ClearKickTarget::choose(ball, goal, wall);
    const Vector2<double> goalPoint = OpenGoalTarget::choose(ball, goal, wall);
    EXPECT_DOUBLE_EQ(goalPoint.x, target.x);
    EXPECT_DOUBLE_EQ(goalPoint.y, target.y);
}

TEST(ClearKickTarget, HoldsTheLastTargetWhileItStaysAboutAsClear) {
    const Vector2<double> ball(0, 0);
    const Vector2<double> left(7, 1.9), right(7, -1.9);
    const struct {
        const char *label;
        std::vector<Vector2<double>> opponents;
        bool keepsLeft;
    } cases[] = {
        {"nobody: both clear, the last one stays", {}, true},
        // 0.15 m less clear than the fresh choice at most.
        {"an opponent a little nearer the last line", {{3, 0.42}}, true},
        {"an opponent stepped onto the last line", {{3.5, 0.9}}, false},
        {"an opponent on the last line beyond the reach", {{9, 2.4}}, true},
    };
    for (const auto &c : cases) {
        const Vector2<double> target = ClearKickTarget::held(ball, right, left, c.opponents);
        EXPECT_DOUBLE_EQ(c.keepsLeft ? left.y : right.y, target.y) << c.label;
    }
}

} // namespace
} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
