#ifndef MODELING_STATE_ESTIMATION_TORSOOBSERVERMODEL_H
#define MODELING_STATE_ESTIMATION_TORSOOBSERVERMODEL_H

#include "modeling/state_estimation/TorsoObserverParams.h"
#include "tesmera_lib/signal_processing/NonLinearDiscreteStochasticModel.h"

namespace modeling {
namespace state_estimation {

// Attitude of the torso for an extended Kalman filter, in the torso frame
// x forward, y left, z up.
// - State (roll, pitch, yaw), rad: the torso is the world frame turned by
//   Rz(yaw) Ry(pitch) Rx(roll). Positive roll lowers the right side,
//   positive pitch lowers the front.
// - Control: the gyroscope's angular velocity (wx, wy, wz), rad/s, in the
//   torso frame; the state moves by the Euler-angle kinematics over one
//   time step.
// - Observation: the accelerometer (m/s^2) at rest, i.e. gravity's reaction
//   seen from the torso: h = g (-sin pitch, sin roll cos pitch, cos roll cos pitch).
// Yaw is unobservable; the kinematics divide by cos(pitch), so a pitch of
// +-pi/2 (lying flat) is out of the model's reach.
class TorsoObserverModel : public tesmera_lib::signal_processing::NonLinearDiscreteStochasticModel {
public:
    // Standard gravity, m/s^2.
    static constexpr double GRAVITY = 9.80665;

    explicit TorsoObserverModel(const TorsoObserverParams &params);

    const Eigen::MatrixXd &getA(const Eigen::VectorXd &x, const Eigen::VectorXd &u) override;
    const Eigen::MatrixXd &getC(const Eigen::VectorXd &x) override;
    // The accelerometer variances plus the adaptation factor, on the diagonal.
    const Eigen::MatrixXd &getW() override;
    // gyroNoise * B B^T, B = df/du at x.
    const Eigen::MatrixXd &getQ(const Eigen::VectorXd &x) override;
    const Eigen::VectorXd &getStatePropagation(const Eigen::VectorXd &x, const Eigen::VectorXd &u) override;
    const Eigen::VectorXd &getEstimatedObservation(const Eigen::VectorXd &x) override;
    // Every angle into [-pi, pi).
    Eigen::VectorXd normalizeState(const Eigen::VectorXd &x) override;

    // Added to every observation variance: distrust the accelerometer more
    // while the torso itself accelerates.
    void changeObservationAdaptationFactor(double k);
    // Time step (s) of the following predictions.
    void setTimeStep(double dt);
    double getTimeStep() const;

private:
    TorsoObserverParams params;
    double observationAdaptationFactor = 0.0;
    double timeStep;
    Eigen::VectorXd propagatedState;
    Eigen::VectorXd estimatedObservation;
};

} // namespace state_estimation
} // namespace modeling

#endif
