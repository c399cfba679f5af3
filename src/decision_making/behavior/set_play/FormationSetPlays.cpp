/*
 * Formation set plays walk to the formation place; for the opponent's kick-off the player instead
 * stays where it stands, pushed by keptOff out to KEEP_OFF_DISTANCE from the ball.
 */
#include "decision_making/behavior/set_play/FormationSetPlays.h"

#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

void FormationSetPlay::behave(modeling::Modeling &modeling) {
    goToDelaunayPositioning(modeling);
}

void OpponentKickOffSetPlay::behave(modeling::Modeling &modeling) {
    movementRequest.reset();
    if (factory == nullptr) {
        return;
    }
    const Pose2D &self = modeling.getWorldModel().getSelf().getPosition();
    walkTo(modeling, keptOff(self, ballOf(modeling), ownGoalOf(modeling), KEEP_OFF_DISTANCE));
}

Pose2D OpponentKickOffSetPlay::keptOff(const Pose2D &place, const Vector2<double> &ball,
                                       const Vector2<double> &ownGoal, double distance) {
    // Example with distance 3: place (1, 0) and ball (0, 0) give away (1, 0) of length 1 < 3, so
    // the result is (3, 0) with the same heading.
    Vector2<double> away(place.translationX - ball.x, place.translationY - ball.y);
    if (away.abs() >= distance) {
        return place;
    }
    // On the ball no direction leads away from it, so the one toward our goal is used; with the
    // goal on the ball too, the place stays unchanged.
    if (away.abs() == 0.0) {
        away = ownGoal - ball;
        if (away.abs() == 0.0) {
            return place;
        }
    }
    away.normalize();
    return Pose2D(place.psi, ball.x + away.x * distance, ball.y + away.y * distance);
}

} // namespace behavior
} // namespace decision_making
