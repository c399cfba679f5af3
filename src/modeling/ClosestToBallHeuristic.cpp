/*
 * Computes the extra distance a player counts when the team ranks who goes for the ball, as a sum
 * of three terms: goalkeeper, fallen and wrong side. The wrong-side test is chosen by where the
 * ball lies: in the goals' corridor, in our third, in their third, or nowhere.
 */
#include "modeling/ClosestToBallHeuristic.h"

#include <cmath>

#include "modeling/FieldDescription.h"

namespace modeling {

using Vector2 = tesmera_lib::math::Vector2<double>;

namespace {

constexpr double HALF_LENGTH = FieldDescription::FIELD_LENGTH / 2.0;
constexpr double HALF_WIDTH = FieldDescription::FIELD_WIDTH / 2.0;
constexpr double HALF_GOAL_WIDTH = FieldDescription::GOAL_AREA_WIDTH / 2.0;
// Where the own and the opponent third begin for the position term: 6.05 m
// from the centre line.
constexpr double THIRD_LINE = HALF_LENGTH - (HALF_WIDTH - HALF_GOAL_WIDTH);

// The corner of the goal line at goalX on the ball's side of the field.
Vector2 cornerBesideBall(double goalX, const Vector2 &ball) {
    return Vector2(goalX, ball.y > 0.0 ? HALF_WIDTH : -HALF_WIDTH);
}

bool isOnWrongSide(const Vector2 &player, const Vector2 &ball) {
    // The corridor test includes its edge, and being ahead of the ball in x is enough there.
    if (std::abs(ball.y) <= HALF_GOAL_WIDTH) {
        return player.x > ball.x;
    }
    // Example: ball at (-12, 5), corner (-15, 10); a player at (-8, 5) is about 8.6 m from the
    // corner against the ball's 5.8 m, so it is on the wrong side.
    if (ball.x < -THIRD_LINE) {
        const Vector2 corner = cornerBesideBall(-HALF_LENGTH, ball);
        return (corner - player).abs() > (corner - ball).abs();
    }
    if (ball.x > THIRD_LINE) {
        const Vector2 corner = cornerBesideBall(HALF_LENGTH, ball);
        return (corner - player).abs() < (corner - ball).abs();
    }
    return false;
}

} // namespace

double ClosestToBallHeuristic::penalty(bool isGoalie, bool isFallen, double distance, const Vector2 &player,
                                       const Vector2 &ball) {
    const double base = isGoalie && !isInOurPenaltyArea(ball) ? GOALIE_PENALTY : 0.0;
    // The fallen term adds to the goalkeeper term, giving 1001.5 for a fallen goalkeeper; at
    // exactly FALLEN_REACH there is no fallen term.
    double result = isFallen && distance > FALLEN_REACH ? base + FALLEN_PENALTY : base;
    if (isOnWrongSide(player, ball)) {
        result += WRONG_SIDE_PENALTY;
    }
    return result;
}

bool ClosestToBallHeuristic::isInOurPenaltyArea(const Vector2 &point) {
    // With our goal line at -15 the limits come to x <= -13.2 and |y| <= 3.
    return point.x <= -HALF_LENGTH + FieldDescription::PENALTY_AREA_LENGTH &&
           std::abs(point.y) <= FieldDescription::PENALTY_AREA_WIDTH / 2.0;
}

} // namespace modeling
