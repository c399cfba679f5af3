#ifndef MODELING_STATE_ESTIMATION_TORSOOBSERVER_H
#define MODELING_STATE_ESTIMATION_TORSOOBSERVER_H

#include <Eigen/Dense>

#include "modeling/state_estimation/TorsoObserverModel.h"
#include "modeling/state_estimation/TorsoObserverParams.h"
#include "tesmera_lib/math/RotationMatrix.h"
#include "tesmera_lib/math/Vector3.h"
#include "tesmera_lib/signal_processing/ExtendedKalmanFilter.h"

namespace modeling {
namespace state_estimation {

// Roll, pitch and yaw of the torso from its gyroscope and accelerometer: the
// gyroscope drives an extended Kalman filter's prediction, the accelerometer,
// read as the direction of gravity, corrects roll and pitch (see
// TorsoObserverModel for the angles' conventions). Yaw only integrates the
// gyroscope and drifts.
//
// Axes. update takes the readings as perceived: x to the robot's right,
// y forward, z up, the gyroscope in rad/s (perception converts it from the
// server's degrees per second), right-handed about those axes. The model
// works in the torso frame x forward, y left, z up, the frame of the body
// model and of the camera transform, so update turns every reading with
// toTorsoFrame first. Roll, pitch, yaw, getAngularVelocity and
// getRotationMatrix are all in the torso frame.
//
// Non-finite readings, which the server may send, are skipped: a NaN or
// infinite gyroscope reading skips the prediction, a NaN or infinite
// accelerometer reading skips the correction, so the estimate stays finite.
//
// The filter borrows the model, so an observer is neither copied nor moved.
class TorsoObserver {
public:
    explicit TorsoObserver(const TorsoObserverParams &params);
    TorsoObserver(const TorsoObserver &) = delete;
    TorsoObserver &operator=(const TorsoObserver &) = delete;

    // (x right, y forward, z up) -> (x forward, y left, z up); the same
    // proper rotation (a quarter turn about z) for the accelerometer and the
    // gyroscope.
    static tesmera_lib::math::Vector3<double> toTorsoFrame(const tesmera_lib::math::Vector3<double> &perceived);

    // One step with the perceived readings (m/s^2 and rad/s): predict over
    // elapsedTime seconds with the gyroscope, then correct with the
    // accelerometer if its norm lies within the parameters' window (in g).
    // An elapsed time that is not positive (or not finite) means "unknown",
    // and one sample period is taken.
    void update(const tesmera_lib::math::Vector3<double> &acceleration,
                const tesmera_lib::math::Vector3<double> &angularVelocity, double elapsedTime = 0.0);

    // Replaces the estimate (roll, pitch, yaw) and its covariance, e.g.
    // after a fall.
    void reset(const Eigen::VectorXd &state, const Eigen::MatrixXd &covariance);

    double getRoll() const;
    double getPitch() const;
    double getYaw() const;
    const Eigen::MatrixXd &getCovarianceMatrix() const;
    // The last finite gyroscope reading, in the torso frame (rad/s).
    const tesmera_lib::math::Vector3<double> &getAngularVelocity() const;
    // Rx(roll) Ry(pitch); yaw left out.
    tesmera_lib::math::RotationMatrix getRotationMatrix() const;

private:
    TorsoObserverParams params;
    TorsoObserverModel model;
    // Declared after the model it borrows.
    tesmera_lib::signal_processing::ExtendedKalmanFilter filter;
    tesmera_lib::math::Vector3<double> angularVelocity;
};

} // namespace state_estimation
} // namespace modeling

#endif
