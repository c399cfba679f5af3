/*
 * Keeps the ball record in step with the tracker. Each vision update advances the tracker, with or
 * without a measurement, then publishes its track or, once it is lost, the last known position.
 * Teammate reports and server placements write a position only while the tracker has lost the
 * ball, and they set believingReport. A fresh sighting clears that flag, and expireHeard times it
 * out. selfPose and lastUpdateTime are the state these paths share.
 */
#include "modeling/BallModel.h"

#include <cmath>

#include "modeling/FieldTrack.h"
#include "perception/VisibleBall.h"
#include "representations/FinitePose.h"
#include "representations/HearData.h"

namespace modeling {

using tesmera_lib::math::Pose2D;

BallModel::BallModel(double processNoiseScale, std::ostream &errors)
    : tracker(processNoiseScale), guard("ball estimate", errors) {}

void BallModel::update(double time, const perception::VisibleBall *seenBall, const Pose2D &odometry,
                       const Pose2D &ownPose) {
    selfPose = ownPose;
    lastUpdateTime = time;
    // A sighting whose position is not finite is treated like no sighting, so the tracker only
    // predicts this cycle.
    const bool seen = seenBall != nullptr && seenBall->getPosition().isFinite();
    if (seen) {
        tracker.update(odometry, *seenBall);
        ball.setLastSeenTime(time);
        believingReport = false;
    } else {
        tracker.update(odometry);
    }
    if (!tracker.hasLostBall()) {
        if (publishTracked()) {
            return;
        }
        if (tracker.getTrack().isFinite()) {
            return; // the own pose is at fault: the record stays as it was
        }
        // A track that is not finite is dropped, so the tracker starts afresh and the record falls
        // back to the lost state below.
        tracker.loseBall();
    }
    publishLost();
}

bool BallModel::publishTracked() {
    return publishTrack(ball, tracker.getTrack(), selfPose, guard);
}

void BallModel::publishLost() {
    modeling::publishLost(ball, selfPose, believingReport);
}

void BallModel::update(double time, const representations::HearData &message) {
    update(time, TeammateReport::of(message));
}

void BallModel::update(double time, const TeammateReport &report) {
    if (!report.isBelievable() || !representations::isFinitePose(report.ballPosition)) {
        return;
    }
    ball.setLastHeardTime(time);
    lastUpdateTime = time;
    // Own tracking wins: while the ball is tracked, a believable report only stamps the heard time
    // and the update time.
    if (!tracker.hasLostBall()) {
        return;
    }
    ball.setPosition(report.ballPosition);
    believingReport = true;
    publishLost();
}

void BallModel::place(double time, const tesmera_lib::math::Vector2<double> &position) {
    tracker.loseBall();
    ball.setPosition(Pose2D(0.0, position.x, position.y));
    ball.setLastHeardTime(time);
    believingReport = true;
    publishLost();
}

void BallModel::expireHeard(double now, double maxAge) {
    // A report placed by place() expires the same way, because place() also stamps the heard time.
    if (believingReport && now - ball.getLastHeardTime() > maxAge) {
        believingReport = false;
        ball.setRelevant(false);
    }
}

} // namespace modeling
