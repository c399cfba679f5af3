/*
 * Supplies the extended Kalman filter with a model whose state is (roll, pitch, yaw), whose input
 * is the torso-frame gyroscope rate and whose observation is the gravity vector the accelerometer
 * should read. Each getter rewrites its matrix or vector in place from the given state and the
 * current time step, and returns it by reference. The time step and the observation adaptation
 * factor are set between steps and take effect on the next getter calls.
 */
#include "modeling/state_estimation/TorsoObserverModel.h"

#include <cmath>

#include "tesmera_lib/math/MathUtils.h"

namespace modeling {
namespace state_estimation {

TorsoObserverModel::TorsoObserverModel(const TorsoObserverParams &params)
    : NonLinearDiscreteStochasticModel(3, 3, 3), params(params), timeStep(params.samplePeriod),
      propagatedState(3), estimatedObservation(3) {
    // The members are sized 3x3 here because the getters later fill them with Eigen's comma
    // initializer, which needs the size already set.
    A = Eigen::MatrixXd::Identity(3, 3);
    B = Eigen::MatrixXd::Zero(3, 3);
    C = Eigen::MatrixXd::Zero(3, 3);
    Q = Eigen::MatrixXd::Zero(3, 3);
    W = Eigen::MatrixXd::Zero(3, 3);
}

const Eigen::MatrixXd &TorsoObserverModel::getA(const Eigen::VectorXd &x, const Eigen::VectorXd &u) {
    const double sr = std::sin(x(0)), cr = std::cos(x(0));
    const double tp = std::tan(x(1)), cp = std::cos(x(1));
    const double dt = timeStep;
    // d(pitch)/dt, and d(yaw)/dt * cos(pitch).
    const double pitchRate = u(1) * cr - u(2) * sr;
    const double yawRateCosPitch = u(1) * sr + u(2) * cr;
    // This is the Jacobian of getStatePropagation with respect to (roll, pitch, yaw). Its last
    // column is (0, 0, 1) because no rate depends on yaw.
    A << 1.0 + tp * dt * pitchRate, dt * yawRateCosPitch / (cp * cp), 0.0, //
        -dt * yawRateCosPitch, 1.0, 0.0,                                    //
        dt * pitchRate / cp, tp * dt * yawRateCosPitch / cp, 1.0;
    return A;
}

const Eigen::MatrixXd &TorsoObserverModel::getC(const Eigen::VectorXd &x) {
    const double sr = std::sin(x(0)), cr = std::cos(x(0));
    const double sp = std::sin(x(1)), cp = std::cos(x(1));
    const double g = GRAVITY;
    // This is the Jacobian of getEstimatedObservation. Its last column is zero because the gravity
    // the torso sees does not change with yaw.
    C << 0.0, -g * cp, 0.0,             //
        g * cr * cp, -g * sr * sp, 0.0, //
        -g * sr * cp, -g * cr * sp, 0.0;
    return C;
}

const Eigen::MatrixXd &TorsoObserverModel::getW() {
    const double k = observationAdaptationFactor;
    // Each axis's accelerometer noise is raised by the same adaptation factor. A larger factor
    // makes the filter weigh the accelerometer correction less.
    W.diagonal() << params.accelerometerNoise.x + k, params.accelerometerNoise.y + k, params.accelerometerNoise.z + k;
    return W;
}

const Eigen::MatrixXd &TorsoObserverModel::getQ(const Eigen::VectorXd &x) {
    const double sr = std::sin(x(0)), cr = std::cos(x(0));
    const double tp = std::tan(x(1)), cp = std::cos(x(1));
    const double dt = timeStep;
    // B maps the three gyroscope rates into angle changes over dt. Q = gyroNoise B B^T is
    // therefore the gyroscope noise carried into the angles.
    B << dt, dt * sr * tp, dt * cr * tp, //
        0.0, dt * cr, -dt * sr,          //
        0.0, dt * sr / cp, dt * cr / cp;
    Q = params.gyroNoise * B * B.transpose();
    return Q;
}

const Eigen::VectorXd &TorsoObserverModel::getStatePropagation(const Eigen::VectorXd &x, const Eigen::VectorXd &u) {
    const double sr = std::sin(x(0)), cr = std::cos(x(0));
    const double tp = std::tan(x(1)), cp = std::cos(x(1));
    const double dt = timeStep;
    const double pitchRate = u(1) * cr - u(2) * sr;
    const double yawRateCosPitch = u(1) * sr + u(2) * cr;
    propagatedState << x(0) + dt * (u(0) + tp * yawRateCosPitch), //
        x(1) + dt * pitchRate,                                   //
        x(2) + dt * yawRateCosPitch / cp;
    return propagatedState;
}

const Eigen::VectorXd &TorsoObserverModel::getEstimatedObservation(const Eigen::VectorXd &x) {
    const double sr = std::sin(x(0)), cr = std::cos(x(0));
    const double sp = std::sin(x(1)), cp = std::cos(x(1));
    // At zero roll and pitch this gives (0, 0, g), what an upright accelerometer at rest reads.
    estimatedObservation << -GRAVITY * sp, GRAVITY * sr * cp, GRAVITY * cr * cp;
    return estimatedObservation;
}

Eigen::VectorXd TorsoObserverModel::normalizeState(const Eigen::VectorXd &x) {
    // Wraps each of the three angles on its own.
    return x.unaryExpr([](double angle) { return tesmera_lib::math::MathUtils::normalizeAngle(angle); });
}

void TorsoObserverModel::changeObservationAdaptationFactor(double k) {
    observationAdaptationFactor = k;
}

void TorsoObserverModel::setTimeStep(double dt) {
    timeStep = dt;
}

double TorsoObserverModel::getTimeStep() const {
    return timeStep;
}

} // namespace state_estimation
} // namespace modeling
