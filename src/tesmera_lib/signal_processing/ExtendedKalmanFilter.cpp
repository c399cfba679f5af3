/*
 * Runs the extended Kalman filter on a borrowed non-linear model. Prediction linearises at the
 * current estimate to move P, then propagates x. Filtering compares z with the model's predicted
 * observation and passes the Jacobian, the noise and the normalised innovation to the base class's
 * shared correction.
 */
#include "tesmera_lib/signal_processing/ExtendedKalmanFilter.h"

namespace tesmera_lib {
namespace signal_processing {

ExtendedKalmanFilter::ExtendedKalmanFilter(NonLinearDiscreteStochasticModel &model, const Eigen::VectorXd &x0,
                                           const Eigen::MatrixXd &P0)
    : KalmanFilter(x0, P0), model(model) {}

// Delegates to the full constructor, so the model must already report its state dimension. A later
// reset() sets P to RESET_VARIANCE, not to this value.
ExtendedKalmanFilter::ExtendedKalmanFilter(NonLinearDiscreteStochasticModel &model)
    : ExtendedKalmanFilter(model, Eigen::VectorXd::Zero(model.getStateDimension()),
                           UNKNOWN_VARIANCE *
                               Eigen::MatrixXd::Identity(model.getStateDimension(), model.getStateDimension())) {}

void ExtendedKalmanFilter::prediction(const Eigen::VectorXd &u) {
    // Both Jacobians belong to the prior estimate, so take them before x moves.
    const Eigen::MatrixXd &A = model.getA(stateEstimative, u);
    const Eigen::MatrixXd &Q = model.getQ(stateEstimative);
    covarianceMatrix = A * covarianceMatrix * A.transpose() + Q;
    stateEstimative = model.normalizeState(model.getStatePropagation(stateEstimative, u));
}

void ExtendedKalmanFilter::filtering(const Eigen::VectorXd &z) {
    const Eigen::MatrixXd &C = model.getC(stateEstimative);
    const Eigen::MatrixXd &W = model.getW();
    const Eigen::VectorXd innovation = model.normalizeObservation(z - model.getEstimatedObservation(stateEstimative));
    correct(C, W, innovation);
    stateEstimative = model.normalizeState(stateEstimative);
}

} // namespace signal_processing
} // namespace tesmera_lib
