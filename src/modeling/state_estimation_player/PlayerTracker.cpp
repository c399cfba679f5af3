/*
 * Feeds sightings of another player into a ground tracker built with the class's fixed tuning; the
 * tracker takes the seen position's x and y, and the height is dropped.
 */
#include "modeling/state_estimation_player/PlayerTracker.h"

#include "perception/VisiblePlayer.h"

namespace modeling {
namespace state_estimation_player {

PlayerTracker::PlayerTracker() : track(PROCESS_NOISE_SCALE, OBSERVATION_VARIANCE, MAX_UNSEEN_CYCLES) {}

void PlayerTracker::update(const tesmera_lib::math::Pose2D &odometry, const perception::VisiblePlayer &player) {
    track.updateSeen(odometry, player.getPosition().x, player.getPosition().y);
}

} // namespace state_estimation_player
} // namespace modeling
