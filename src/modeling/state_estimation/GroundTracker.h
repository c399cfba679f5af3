#ifndef MODELING_STATE_ESTIMATION_GROUNDTRACKER_H
#define MODELING_STATE_ESTIMATION_GROUNDTRACKER_H

#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/signal_processing/LinearKalmanFilter.h"

namespace modeling {
namespace state_estimation {

// Follows something that moves on the ground (the ball, another player) in
// the robot's frame with a linear Kalman filter over a constant-velocity
// model, one step per agent cycle:
// - state (x, y, vx, vy): m and m/s, robot frame (x forward, y left);
// - observation (x, y): m, where vision puts it;
// - process noise: accelerations the model leaves out, white over each step,
//   with variance processNoiseScale ((m/s^2)^2) per axis. Per axis it adds
//   scale * (dt^4/4, dt^3/2; dt^3/2, dt^2) to the (position, velocity)
//   covariance: an unknown acceleration a held over dt moves the position by
//   a dt^2/2 and the velocity by a dt;
// - observation noise: variance observationVariance (m^2) per axis.
// Each cycle the estimate first follows the robot's own motion, so that it
// stays in the robot's current frame. Unseen for more than maxUnseenCycles
// cycles, the track is lost; the next sighting starts it afresh.
class GroundTracker {
public:
    // One agent cycle, s.
    static constexpr double TIME_STEP = 0.02;
    // Variance (m^2, (m/s)^2) of the estimate the tracker starts from.
    static constexpr double INITIAL_VARIANCE = 10.0;
    // A sighting this far (m) from where the estimate expects the object is
    // another object or one put down elsewhere (a referee's placement, a
    // beam): the estimate starts afresh from it instead of taking the jump
    // for a burst of speed. A kicked ball covers less between two sightings.
    static constexpr double JUMP_DISTANCE = 1.5;

    // Starts lost.
    GroundTracker(double processNoiseScale, double observationVariance, int maxUnseenCycles);
    virtual ~GroundTracker() = default;

    // Seen at (x, y) in the robot's frame after the robot moved by odometry.
    // odometry (dpsi, dx, dy) is the motion since the previous update in the
    // robot's previous frame: it went (dx, dy) and turned by dpsi (rad).
    void updateSeen(const tesmera_lib::math::Pose2D &odometry, double x, double y);
    // Not seen this cycle: the estimate is predicted, or the track is lost
    // once it has been unseen for more than maxUnseenCycles cycles.
    void updateUnseen(const tesmera_lib::math::Pose2D &odometry);
    // Drops the estimate: lost until the next sighting.
    void lose();
    // Multiplies the velocity (and its spread) by factor, leaving the
    // position: for an object that slows down while unseen.
    void scaleVelocity(double factor);

    // (x, y, psi 0) and (vx, vy, psi 0) of the estimate; 0 while lost.
    tesmera_lib::math::Pose2D getPosition() const;
    tesmera_lib::math::Pose2D getVelocity() const;
    bool isLost() const { return lost; }
    // Cycles since the last sighting; it stops counting once lost.
    int getUnseenCycles() const { return unseenCycles; }
    // Whether the whole estimate (state and covariance) is finite.
    bool isFinite() const;
    const tesmera_lib::signal_processing::LinearKalmanFilter &getFilter() const { return filter; }

private:
    void followRobot(const tesmera_lib::math::Pose2D &odometry);
    void resetEstimate();

    tesmera_lib::signal_processing::LinearKalmanFilter filter;
    int maxUnseenCycles;
    int unseenCycles = 0;
    bool lost = true;
};

} // namespace state_estimation
} // namespace modeling

#endif
