#include "modeling/state_estimation/GroundTracker.h"

#include <cmath>

namespace modeling {
namespace state_estimation {

using tesmera_lib::math::Pose2D;
using tesmera_lib::signal_processing::LinearDiscreteStochasticModel;

namespace {

LinearDiscreteStochasticModel constantVelocityModel(double processNoiseScale, double observationVariance) {
    const double dt = GroundTracker::TIME_STEP;
    Eigen::MatrixXd A = Eigen::MatrixXd::Identity(4, 4);
    A(0, 2) = dt;
    A(1, 3) = dt;
    // The input is an acceleration held over the step.
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(4, 2);
    B(0, 0) = B(1, 1) = dt * dt / 2.0;
    B(2, 0) = B(3, 1) = dt;
    // Q = scale * B B^T: the covariance an unknown acceleration of variance
    // `scale` brings into one step.
    const Eigen::MatrixXd Q = processNoiseScale * B * B.transpose();
    Eigen::MatrixXd C = Eigen::MatrixXd::Zero(2, 4);
    C(0, 0) = C(1, 1) = 1.0;
    const Eigen::MatrixXd W = observationVariance * Eigen::MatrixXd::Identity(2, 2);
    return LinearDiscreteStochasticModel(A, B, Q, C, W);
}

} // namespace

GroundTracker::GroundTracker(double processNoiseScale, double observationVariance, int maxUnseenCycles)
    : filter(constantVelocityModel(processNoiseScale, observationVariance), Eigen::VectorXd::Zero(4),
             INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4)),
      maxUnseenCycles(maxUnseenCycles) {}

void GroundTracker::updateSeen(const Pose2D &odometry, double x, double y) {
    const Eigen::Vector2d z(x, y);
    unseenCycles = 0;
    if (lost) {
        // The observation is already in the current frame: it is the whole
        // estimate, with the velocity still unknown.
        filter.resetFromObservation(z);
        lost = false;
        return;
    }
    followRobot(odometry);
    filter.prediction(Eigen::Vector2d::Zero());
    const Eigen::VectorXd &expected = filter.getStateEstimative();
    if (std::hypot(x - expected(0), y - expected(1)) > JUMP_DISTANCE) {
        filter.resetFromObservation(z);
        return;
    }
    filter.filtering(z);
}

void GroundTracker::updateUnseen(const Pose2D &odometry) {
    if (lost) {
        return;
    }
    if (unseenCycles >= maxUnseenCycles) {
        lose();
        return;
    }
    ++unseenCycles;
    followRobot(odometry);
    filter.prediction(Eigen::Vector2d::Zero());
}

void GroundTracker::lose() {
    resetEstimate();
    lost = true;
}

void GroundTracker::scaleVelocity(double factor) {
    if (lost) {
        return;
    }
    Eigen::MatrixXd M = Eigen::MatrixXd::Identity(4, 4);
    M(2, 2) = M(3, 3) = factor;
    filter.referentialChange(M, Eigen::VectorXd::Zero(4));
}

Pose2D GroundTracker::getPosition() const {
    const Eigen::VectorXd &s = filter.getStateEstimative();
    return Pose2D(0.0, s(0), s(1));
}

Pose2D GroundTracker::getVelocity() const {
    const Eigen::VectorXd &s = filter.getStateEstimative();
    return Pose2D(0.0, s(2), s(3));
}

bool GroundTracker::isFinite() const {
    return filter.getStateEstimative().allFinite() && filter.getCovarianceMatrix().allFinite();
}

void GroundTracker::followRobot(const Pose2D &odometry) {
    // A point fixed on the ground at p in the previous frame is at
    // R(-dpsi) (p - d) in the new one; a velocity only turns.
    const double c = std::cos(odometry.psi);
    const double s = std::sin(odometry.psi);
    Eigen::Matrix2d R;
    R << c, s, -s, c;
    Eigen::MatrixXd M = Eigen::MatrixXd::Zero(4, 4);
    M.block<2, 2>(0, 0) = R;
    M.block<2, 2>(2, 2) = R;
    Eigen::VectorXd b = Eigen::VectorXd::Zero(4);
    b.head<2>() = -R * Eigen::Vector2d(odometry.translationX, odometry.translationY);
    filter.referentialChange(M, b);
}

void GroundTracker::resetEstimate() {
    filter.resetFromState(Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4));
}

} // namespace state_estimation
} // namespace modeling
