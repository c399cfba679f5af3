/*
 * Feeds perceived gyroscope and accelerometer readings into an extended Kalman filter over roll,
 * pitch and yaw. Both readings are first turned into the torso frame. The gyroscope, after the
 * model's time step is set, drives the prediction. The accelerometer, gated by its norm in g,
 * drives the correction. The getters read the filter's state vector in the order roll, pitch, yaw.
 */
#include "modeling/state_estimation/TorsoObserver.h"

#include <cmath>

namespace modeling {
namespace state_estimation {

using tesmera_lib::math::Vector3;

namespace {

Eigen::VectorXd toEigen(const Vector3<double> &v) {
    return Eigen::Vector3d(v.x, v.y, v.z);
}

} // namespace

TorsoObserver::TorsoObserver(const TorsoObserverParams &params) : params(params), model(params), filter(model) {}

Vector3<double> TorsoObserver::toTorsoFrame(const Vector3<double> &perceived) {
    // Example: a perceived (1, 2, 3), meaning 1 to the right and 2 forward, becomes (2, -1, 3),
    // meaning 2 forward and -1 to the left.
    return Vector3<double>(perceived.y, -perceived.x, perceived.z);
}

void TorsoObserver::update(const Vector3<double> &acceleration, const Vector3<double> &angularVelocity,
                           double elapsedTime) {
    if (angularVelocity.isFinite()) {
        this->angularVelocity = toTorsoFrame(angularVelocity);
        const bool known = std::isfinite(elapsedTime) && elapsedTime > 0.0;
        model.setTimeStep(known ? elapsedTime : params.samplePeriod);
        filter.prediction(toEigen(this->angularVelocity));
    }
    if (!acceleration.isFinite()) {
        return;
    }
    // A norm far from 1 g means the torso is being accelerated (steps, impacts). Such a reading
    // does not point along gravity, so the window skips the correction.
    const double normInG = acceleration.abs() / TorsoObserverModel::GRAVITY;
    if (params.minAccelerationNorm <= normInG && normInG <= params.maxAccelerationNorm) {
        filter.filtering(toEigen(toTorsoFrame(acceleration)));
    }
}

void TorsoObserver::reset(const Eigen::VectorXd &state, const Eigen::MatrixXd &covariance) {
    filter.resetFromState(state, covariance);
}

double TorsoObserver::getRoll() const {
    return filter.getStateEstimative()(0);
}

double TorsoObserver::getPitch() const {
    return filter.getStateEstimative()(1);
}

double TorsoObserver::getYaw() const {
    return filter.getStateEstimative()(2);
}

const Eigen::MatrixXd &TorsoObserver::getCovarianceMatrix() const {
    return filter.getCovarianceMatrix();
}

const Vector3<double> &TorsoObserver::getAngularVelocity() const {
    return angularVelocity;
}

tesmera_lib::math::RotationMatrix TorsoObserver::getRotationMatrix() const {
    tesmera_lib::math::RotationMatrix rotation;
    rotation.rotateX(getRoll()).rotateY(getPitch());
    return rotation;
}

} // namespace state_estimation
} // namespace modeling
