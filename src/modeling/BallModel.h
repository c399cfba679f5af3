#ifndef MODELING_BALLMODEL_H
#define MODELING_BALLMODEL_H

#include <iostream>

#include "modeling/NumericalGuard.h"
#include "modeling/TeammateReport.h"
#include "modeling/state_estimation/BallTracker.h"
#include "representations/Ball.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace perception {
class VisibleBall;
}
namespace representations {
class HearData;
}

namespace modeling {

// Publishes the ball record from the ball tracker once a cycle, in the
// robot's frame and, with the own field pose, in the field frame.
//
// While the tracker follows the ball (seen, or predicted for a while after),
// the record holds its estimate and is relevant. Once the ball is lost the
// record keeps the last known field position, its local position follows
// the own pose, its velocities are 0 and it is not relevant, unless a
// believable teammate's report took over (then relevant until expireHeard
// says the report is too old). The own tracking wins over reports while it
// lasts. An estimate that is not finite is never published: the tracker
// starts afresh and one line goes to the error stream.
class BallModel {
public:
    explicit BallModel(double processNoiseScale = state_estimation::BallTracker::PROCESS_NOISE_SCALE,
                       std::ostream &errors = std::cerr);
    virtual ~BallModel() = default;

    // Once a cycle. ball: the ball seen this cycle in the robot's root frame,
    // null when not seen (a position that is not finite counts as not seen);
    // odometry: the robot's motion since the previous update, in its previous
    // frame (state_estimation::GroundTracker); selfPose: the own field pose.
    // time: server time, s.
    void update(double time, const perception::VisibleBall *ball, const tesmera_lib::math::Pose2D &odometry,
                const tesmera_lib::math::Pose2D &selfPose);
    // A decoded team message carrying the ball position its sender sees.
    void update(double time, const representations::HearData &message);
    void update(double time, const TeammateReport &report);
    // The server has laid the ball at `position` (field frame, m) for a set
    // piece, often metres from where it went out and out of view: the
    // tracker drops its estimate and the record holds that spot until the
    // ball is seen again, relevant for as long as a teammate's report would
    // be (expireHeard). time: on the clock expireHeard is given.
    void place(double time, const tesmera_lib::math::Vector2<double> &position);
    // A ball known only from a teammate's report becomes not relevant once
    // no report has come for more than maxAge s.
    void expireHeard(double now, double maxAge);

    representations::Ball &getObject() { return ball; }
    const representations::Ball &getObject() const { return ball; }
    const state_estimation::BallTracker &getTracker() const { return tracker; }
    // Server time of the last update that changed the record, s.
    double getLastUpdateTime() const { return lastUpdateTime; }

private:
    // Whether the estimate could be published.
    bool publishTracked();
    void publishLost();

    state_estimation::BallTracker tracker;
    representations::Ball ball;
    NumericalGuard guard;
    // The own field pose of the last update.
    tesmera_lib::math::Pose2D selfPose;
    double lastUpdateTime = 0.0;
    // The record holds a teammate's report that has not expired.
    bool believingReport = false;
};

} // namespace modeling

#endif
