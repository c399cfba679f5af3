#include "modeling/BallModel.h"

#include <cmath>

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
    const bool seen = seenBall != nullptr && std::isfinite(seenBall->getPosition().x) &&
                      std::isfinite(seenBall->getPosition().y) && std::isfinite(seenBall->getPosition().z);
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
        tracker.loseBall();
    }
    publishLost();
}

bool BallModel::publishTracked() {
    const Pose2D p = tracker.getPosition();
    const Pose2D v = tracker.getVelocity();
    // Single-precision sine and cosine for the position, like the agent's
    // vector lengths; double for the velocity.
    const float psi = static_cast<float>(selfPose.psi);
    const double cosPsi = std::cos(psi);
    const double sinPsi = std::sin(psi);
    const Pose2D position(selfPose.psi, selfPose.translationX + p.translationX * cosPsi - p.translationY * sinPsi,
                          selfPose.translationY + p.translationX * sinPsi + p.translationY * cosPsi);
    const double c = std::cos(selfPose.psi);
    const double s = std::sin(selfPose.psi);
    const Pose2D velocity(0.0, v.translationX * c - v.translationY * s, v.translationX * s + v.translationY * c);
    const bool finite = tracker.getTrack().isFinite() && representations::isFinitePose(position) &&
                        representations::isFinitePose(velocity);
    if (!guard.accept(finite)) {
        return false;
    }
    ball.setLocalPosition(p);
    ball.setPosition(position);
    ball.setLocalVelocity(v);
    ball.setVelocity(velocity);
    ball.setRelevant(true);
    return true;
}

void BallModel::publishLost() {
    placeLocally();
    ball.setLocalVelocity(Pose2D());
    ball.setVelocity(Pose2D());
    ball.setRelevant(believingReport);
}

void BallModel::placeLocally() {
    const Pose2D &position = ball.getPosition();
    const Pose2D local =
        tesmera_lib::math::globalToRelative(selfPose, Pose2D(0.0, position.translationX, position.translationY));
    ball.setLocalPosition(Pose2D(0.0, local.translationX, local.translationY));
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
    if (!tracker.hasLostBall()) {
        return;
    }
    ball.setPosition(report.ballPosition);
    believingReport = true;
    publishLost();
}

void BallModel::expireHeard(double now, double maxAge) {
    if (believingReport && now - ball.getLastHeardTime() > maxAge) {
        believingReport = false;
        ball.setRelevant(false);
    }
}

} // namespace modeling
