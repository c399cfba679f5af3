#ifndef MODELING_STATE_ESTIMATION_PLAYER_PLAYERTRACKER_H
#define MODELING_STATE_ESTIMATION_PLAYER_PLAYERTRACKER_H

#include "modeling/state_estimation/GroundTracker.h"
#include "tesmera_lib/math/Pose2D.h"

namespace perception {
class VisiblePlayer;
}

namespace modeling {
namespace state_estimation_player {

// Another player's position and velocity relative to the robot (see
// state_estimation::GroundTracker for the model and the odometry); lost after
// 100 cycles (2 s) unseen.
class PlayerTracker {
public:
    // Variance of the accelerations the constant-velocity model leaves out,
    // (m/s^2)^2 (about 32 m/s^2).
    static constexpr double PROCESS_NOISE_SCALE = 1000.0;
    // Variance of a seen position (the mean of the body parts seen), m^2 per
    // axis.
    static constexpr double OBSERVATION_VARIANCE = 0.4;
    static constexpr int MAX_UNSEEN_CYCLES = 100;

    PlayerTracker();
    virtual ~PlayerTracker() = default;

    // The player seen this cycle, at its position in the robot's root frame
    // (height ignored), after the robot moved by odometry.
    void update(const tesmera_lib::math::Pose2D &odometry, const perception::VisiblePlayer &player);
    // The player not seen this cycle.
    void update(const tesmera_lib::math::Pose2D &odometry) { track.updateUnseen(odometry); }
    // Drops the estimate: lost until the next sighting.
    void losePlayer() { track.lose(); }

    // Robot frame, m and m/s, psi 0; 0 while lost.
    tesmera_lib::math::Pose2D getPosition() const { return track.getPosition(); }
    tesmera_lib::math::Pose2D getVelocity() const { return track.getVelocity(); }
    bool hasLostPlayer() const { return track.isLost(); }
    const state_estimation::GroundTracker &getTrack() const { return track; }

private:
    state_estimation::GroundTracker track;
};

} // namespace state_estimation_player
} // namespace modeling

#endif
