/*
 * Both choose and held first keep only the opponents within REACH of the ball, then judge a line
 * by OpenGoalTarget::clearance against those. choose tries the goal point and then fans out step
 * by step on both sides. held compares the clearances of the kept target and the fresh one.
 */
#include "decision_making/behavior/kick_behavior/ClearKickTarget.h"

#include <cmath>

#include "decision_making/behavior/kick_behavior/OpenGoalTarget.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

using tesmera_lib::math::Vector2;

namespace {

bool isClear(const Vector2<double> &ball, const Vector2<double> &target, const std::vector<Vector2<double>> &near) {
    // A line counts as clear at exactly CLEAR_DISTANCE.
    return OpenGoalTarget::clearance(ball, target, near) >= OpenGoalTarget::CLEAR_DISTANCE;
}

std::vector<Vector2<double>> withinReach(const Vector2<double> &ball, const std::vector<Vector2<double>> &opponents) {
    std::vector<Vector2<double>> near;
    for (const auto &opponent : opponents) {
        if ((opponent - ball).abs() <= ClearKickTarget::REACH) {
            near.push_back(opponent);
        }
    }
    return near;
}

} // namespace

Vector2<double> ClearKickTarget::held(const Vector2<double> &ball, const Vector2<double> &fresh,
                                      const Vector2<double> &previous, const std::vector<Vector2<double>> &opponents) {
    const std::vector<Vector2<double>> near = withinReach(ball, opponents);
    const double kept = OpenGoalTarget::clearance(ball, previous, near);
    // Example: a previous clearance of 1.0 m and a fresh one of 1.1 m keep previous, since 1.0 ≥
    // 0.95. A fresh 1.2 m gives 1.05 and wins, and a tie keeps previous.
    return kept >= OpenGoalTarget::clearance(ball, fresh, near) - HOLD_MARGIN ? previous : fresh;
}

Vector2<double> ClearKickTarget::choose(const Vector2<double> &ball, const Vector2<double> &goalCentre,
                                        const std::vector<Vector2<double>> &opponents) {
    const Vector2<double> goalPoint = OpenGoalTarget::choose(ball, goalCentre, opponents);
    const std::vector<Vector2<double>> near = withinReach(ball, opponents);
    if (isClear(ball, goalPoint, near)) {
        return goalPoint;
    }
    const double goalDirection = std::atan2(goalPoint.y - ball.y, goalPoint.x - ball.x);
    // MAX_TURN / TURN_STEP is 3 in exact arithmetic. The 1e-9 keeps a quotient just below 3 from
    // flooring to 2, so turns of 15, 30 and 45 degrees are all tried.
    const int steps = static_cast<int>(std::floor(MAX_TURN / TURN_STEP + 1e-9));
    for (int i = 1; i <= steps; ++i) {
        bool found = false;
        Vector2<double> best;
        for (double side : {1.0, -1.0}) {
            const double direction = goalDirection + side * i * TURN_STEP;
            const Vector2<double> point(ball.x + REACH * std::cos(direction), ball.y + REACH * std::sin(direction));
            if (std::fabs(point.y) > HALF_FIELD_WIDTH - SIDE_MARGIN || !isClear(ball, point, near)) {
                continue;
            }
            // The comparison is strict, so at equal |y| the +1 side, tried first, stays.
            if (!found || std::fabs(point.y) < std::fabs(best.y)) {
                best = point;
                found = true;
            }
        }
        if (found) {
            return best;
        }
    }
    return goalPoint;
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
