/*
 * Each aim point is scored by clearance, the perpendicular gap from the ball-to-point segment to
 * the nearest opponent along it; choose walks points outward along the goal line and keeps the
 * clearest.
 */
#include "decision_making/behavior/kick_behavior/OpenGoalTarget.h"

#include <algorithm>
#include <cmath>

namespace decision_making {
namespace behavior {
namespace kick_behavior {

using tesmera_lib::math::Vector2;

double OpenGoalTarget::clearance(const Vector2<double> &ball, const Vector2<double> &target,
                                 const std::vector<Vector2<double>> &opponents) {
    const Vector2<double> line = target - ball;
    const double lengthSquared = line.x * line.x + line.y * line.y;
    double nearest = CLEAR_DISTANCE;
    // A target on the ball has no line to block, so it counts as fully clear.
    if (lengthSquared <= 0.0) {
        return nearest;
    }
    for (const auto &opponent : opponents) {
        const Vector2<double> offset = opponent - ball;
        const double along = (offset.x * line.x + offset.y * line.y) / lengthSquared;
        // along is the opponent's projection as a fraction of the segment, 0 at the ball and 1 at
        // the target; only values in (0, 1] count.
        if (along <= 0.0 || along > 1.0) {
            continue;
        }
        // Cross product over length gives the perpendicular distance: ball (0,0), target (10,0)
        // and opponent (5,0.3) give along 0.5 and across 0.3.
        const double across = std::fabs(offset.x * line.y - offset.y * line.x) / std::sqrt(lengthSquared);
        nearest = std::min(nearest, across);
    }
    return nearest;
}

Vector2<double> OpenGoalTarget::choose(const Vector2<double> &ball, const Vector2<double> &goalCentre,
                                       const std::vector<Vector2<double>> &opponents) {
    // The tiny addend stops a span that is an exact multiple of the spacing from flooring one step
    // short.
    const int steps = static_cast<int>(std::floor((GOAL_HALF_WIDTH - POST_MARGIN) / POINT_SPACING + 1e-9));
    Vector2<double> best = goalCentre;
    double bestClearance = clearance(ball, goalCentre, opponents);
    // Outward from the centre, so that of equally clear points the central one stays.
    for (int i = 1; i <= steps && bestClearance < CLEAR_DISTANCE; ++i) {
        for (double side : {1.0, -1.0}) {
            // Only y varies, so the goal line is taken as parallel to the y axis.
            const Vector2<double> point(goalCentre.x, goalCentre.y + side * i * POINT_SPACING);
            const double pointClearance = clearance(ball, point, opponents);
            if (pointClearance > bestClearance) {
                best = point;
                bestClearance = pointClearance;
            }
        }
    }
    return best;
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
