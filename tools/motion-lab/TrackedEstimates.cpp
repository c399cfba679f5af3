/*
 * Copies the world model's beliefs about the ball and the other players into the lab's plain
 * estimate structs, keeping only the x and y of each pose. The Modeling overloads fetch this
 * cycle's world model and pass its ball, teammates or opponents on to the converters that take the
 * representations directly.
 */
#include "TrackedEstimates.h"

#include "modeling/Modeling.h"
#include "representations/Ball.h"
#include "representations/OtherPlayer.h"

namespace motion_lab {

namespace {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// The pose's rotation is dropped; only the planar translation is kept.
Vector2<double> planar(const Pose2D &pose) {
    return Vector2<double>(pose.translationX, pose.translationY);
}

} // namespace

BallEstimate ballEstimate(const representations::Ball &ball) {
    BallEstimate estimate;
    estimate.position = planar(ball.getPosition());
    // The ball's velocity also comes as a pose, so only its x and y components survive.
    estimate.velocity = planar(ball.getVelocity());
    estimate.relevant = ball.isRelevant();
    estimate.lastSeenTime = ball.getLastSeenTime();
    return estimate;
}

std::vector<PlayerEstimate> playerEstimates(const std::vector<const representations::OtherPlayer *> &players) {
    std::vector<PlayerEstimate> estimates;
    for (const auto *player : players) {
        if (player) {
            estimates.push_back(PlayerEstimate{player->getId(), planar(player->getPosition())});
        }
    }
    return estimates;
}

BallEstimate ballEstimate(modeling::Modeling &modeling) {
    return ballEstimate(modeling.getWorldModel().getBall());
}

std::vector<PlayerEstimate> teammateEstimates(modeling::Modeling &modeling) {
    return playerEstimates(modeling.getWorldModel().getTeammates());
}

std::vector<PlayerEstimate> opponentEstimates(modeling::Modeling &modeling) {
    return playerEstimates(modeling.getWorldModel().getOpponents());
}

} // namespace motion_lab
