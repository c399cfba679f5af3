#ifndef MODELING_STATE_ESTIMATION_BALLTRACKER_H
#define MODELING_STATE_ESTIMATION_BALLTRACKER_H

#include "modeling/state_estimation/GroundTracker.h"
#include "tesmera_lib/math/Pose2D.h"

namespace perception {
class VisibleBall;
}

namespace modeling {
namespace state_estimation {

// The ball's position and velocity relative to the robot (see GroundTracker
// for the model and the odometry). The ball is lost after 100 cycles (2 s)
// unseen, or after 10 when it was rolling faster than 1.5 m/s at its last
// sighting: by then it is most likely elsewhere than predicted.
//
// While unseen, the ball is predicted to slow down. With the process noise
// below, the velocity is little more than the difference of the last two
// sightings, 0.06 s apart: for a still ball 5 m away that is up to 1 m/s of
// noise, which carried on unchanged put the ball a metre off within a second
// of looking away. A ball rolling on the server's grass brakes with a time
// constant of about a second; the prediction lets it stop twice as fast
// (UNSEEN_SLOWDOWN_SECONDS), since most of what it holds is that noise.
class BallTracker {
public:
    // Variance, in (m/s^2)^2, of the accelerations the constant-velocity
    // model leaves out. 1e7 (about 3200 m/s^2) makes the filter follow each
    // observation almost at once, trusting the velocity model hardly at all;
    // a ball rolling or braking on the grass accelerates by a few m/s^2
    // (a scale near 10), kicks aside. Construct with another scale to compare.
    static constexpr double PROCESS_NOISE_SCALE = 1e7;
    // Variance of a seen position, m^2 per axis.
    static constexpr double OBSERVATION_VARIANCE = 0.8;
    static constexpr int MAX_UNSEEN_CYCLES = 100;
    // A ball unseen for this many cycles and faster than LOST_SPEED (m/s) is
    // lost.
    static constexpr int FAST_BALL_UNSEEN_CYCLES = 10;
    static constexpr double LOST_SPEED = 1.5;
    // Time constant (s) of the unseen ball's slowdown: its velocity shrinks
    // by exp(-dt / UNSEEN_SLOWDOWN_SECONDS) a cycle, so it goes at most
    // speed * UNSEEN_SLOWDOWN_SECONDS further.
    static constexpr double UNSEEN_SLOWDOWN_SECONDS = 0.5;

    explicit BallTracker(double processNoiseScale = PROCESS_NOISE_SCALE);
    virtual ~BallTracker() = default;

    // The ball seen this cycle, at its position in the robot's root frame
    // (height ignored), after the robot moved by odometry (GroundTracker).
    void update(const tesmera_lib::math::Pose2D &odometry, const perception::VisibleBall &ball);
    // The ball not seen this cycle.
    void update(const tesmera_lib::math::Pose2D &odometry);
    // Drops the estimate: lost until the next sighting.
    void loseBall() { track.lose(); }

    // Robot frame, m and m/s, psi 0; 0 while lost.
    tesmera_lib::math::Pose2D getPosition() const { return track.getPosition(); }
    tesmera_lib::math::Pose2D getVelocity() const { return track.getVelocity(); }
    bool hasLostBall() const { return track.isLost(); }
    const GroundTracker &getTrack() const { return track; }

private:
    GroundTracker track;
    // m/s, at the last sighting.
    double lastSeenSpeed = 0.0;
};

} // namespace state_estimation
} // namespace modeling

#endif
