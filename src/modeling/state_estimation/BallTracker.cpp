/*
 * Feeds ball sightings and missed cycles into a GroundTracker, remembering the speed at the last
 * sighting so that a fast ball unseen for FAST_BALL_UNSEEN_CYCLES is dropped rather than predicted
 * on.
 */
#include "modeling/state_estimation/BallTracker.h"

#include <cmath>

#include "perception/VisibleBall.h"

namespace modeling {
namespace state_estimation {

using tesmera_lib::math::Pose2D;

BallTracker::BallTracker(double processNoiseScale)
    : track(processNoiseScale, OBSERVATION_VARIANCE, MAX_UNSEEN_CYCLES) {}

void BallTracker::update(const Pose2D &odometry, const perception::VisibleBall &ball) {
    track.updateSeen(odometry, ball.getPosition().x, ball.getPosition().y);
    const Pose2D v = track.getVelocity();
    lastSeenSpeed = std::hypot(v.translationX, v.translationY);
}

void BallTracker::update(const Pose2D &odometry) {
    if (!track.isLost() && track.getUnseenCycles() >= FAST_BALL_UNSEEN_CYCLES && lastSeenSpeed > LOST_SPEED) {
        track.lose();
        return;
    }
    track.updateUnseen(odometry);
    // With a 0.02 s step and 0.5 s time constant the factor is exp(-0.04), about 0.961 a cycle.
    track.scaleVelocity(std::exp(-GroundTracker::TIME_STEP / UNSEEN_SLOWDOWN_SECONDS));
}

} // namespace state_estimation
} // namespace modeling
