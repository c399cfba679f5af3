/*
 * Behaviours for the restarts we take. Each picks the kicker (by agent number for the kick-off, by
 * closeness to the ball otherwise), kicks through SetPlay::kickToward and sends everyone else to
 * its formation place. The kick-in alone also places the second-closest player as a receiver.
 */
#include "decision_making/behavior/set_play/OwnKickSetPlays.h"

#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const Vector2<double> OwnKickOffSetPlay::TARGET(5.0, -8.7);

void OwnKickOffSetPlay::behave(modeling::Modeling &modeling) {
    // The kicker is chosen by agent number only, not by distance to the ball.
    if (modeling.getAgentNumber() == KICKER) {
        kickToward(modeling, TARGET);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

void OwnKickInSetPlay::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    if (world.selfIsClosestToBall()) {
        // Past PASS_BEYOND_X the kick goes to the receiver point, RECEIVER_DISTANCE from the ball
        // toward their goal centre, which is the same point the second-closest player walks to;
        // e.g. ball x 8 passes, ball x 7 shoots.
        if (ballOf(modeling).x > PASS_BEYOND_X) {
            const Pose2D receiver = calculateReceiverPositioning(modeling);
            kickToward(modeling, Vector2<double>(receiver.translationX, receiver.translationY));
        } else {
            kickToward(modeling, theirGoalOf(modeling));
        }
    } else if (world.selfIsSecondClosestToBall()) {
        goToReceiverPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

void OwnCornerKickSetPlay::behave(modeling::Modeling &modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        kickToward(modeling, theirGoalOf(modeling) - Vector2<double>(CROSS_SETBACK, 0.0));
    } else {
        goToDelaunayPositioning(modeling);
    }
}

void OwnFreeKickSetPlay::behave(modeling::Modeling &modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        kickToward(modeling, theirGoalOf(modeling));
    } else {
        goToDelaunayPositioning(modeling);
    }
}

void OwnOffsideSetPlay::behave(modeling::Modeling &modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        kickToward(modeling, theirGoalOf(modeling));
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
