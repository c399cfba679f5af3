#include "tesmera_lib/signal_processing/KalmanFilter.h"

namespace tesmera_lib {
namespace signal_processing {

KalmanFilter::KalmanFilter(const Eigen::VectorXd &x0, const Eigen::MatrixXd &P0)
    : stateEstimative(x0), covarianceMatrix(P0) {}

void KalmanFilter::referentialChange(const Eigen::MatrixXd &M, const Eigen::VectorXd &b) {
    stateEstimative = M * stateEstimative + b;
    covarianceMatrix = M * covarianceMatrix * M.transpose();
}

void KalmanFilter::prediction(const Eigen::VectorXd &) {}

void KalmanFilter::filtering(const Eigen::VectorXd &) {}

void KalmanFilter::predictionAndFiltering(const Eigen::VectorXd &u, const Eigen::VectorXd &z) {
    prediction(u);
    filtering(z);
}

void KalmanFilter::reset() {
    stateEstimative.setZero();
    covarianceMatrix = RESET_VARIANCE * Eigen::MatrixXd::Identity(covarianceMatrix.rows(), covarianceMatrix.cols());
}

void KalmanFilter::resetFromObservation(const Eigen::VectorXd &z) {
    reset();
    filtering(z);
}

void KalmanFilter::resetFromState(const Eigen::VectorXd &x, const Eigen::MatrixXd &P) {
    stateEstimative = x;
    covarianceMatrix = P;
}

const Eigen::VectorXd &KalmanFilter::getStateEstimative() const {
    return stateEstimative;
}

const Eigen::MatrixXd &KalmanFilter::getCovarianceMatrix() const {
    return covarianceMatrix;
}

void KalmanFilter::setCovarianceMatrix(const Eigen::MatrixXd &P) {
    covarianceMatrix = P;
}

const Eigen::MatrixXd &KalmanFilter::getGain() const {
    return gain;
}

const Eigen::MatrixXd &KalmanFilter::getInnovationCovariance() const {
    return innovationCovariance;
}

void KalmanFilter::correct(const Eigen::MatrixXd &C, const Eigen::MatrixXd &W, const Eigen::VectorXd &y) {
    const Eigen::MatrixXd PCt = covarianceMatrix * C.transpose();
    innovationCovariance = C * PCt + W;
    // K S = P C^T, and S is symmetric, so K^T = S^-1 (P C^T)^T: a solve with
    // S's LDL^T factors rather than an explicit inverse.
    gain = innovationCovariance.ldlt().solve(PCt.transpose()).transpose();
    stateEstimative += gain * y;
    // Joseph's form, (I - K C) P (I - K C)^T + K W K^T, equal to P - K C P in
    // exact arithmetic but kept symmetric and positive semi-definite under
    // rounding: with a large process noise the short form loses both within
    // a few hundred steps and the estimate runs away.
    const Eigen::MatrixXd keep = Eigen::MatrixXd::Identity(covarianceMatrix.rows(), covarianceMatrix.cols()) - gain * C;
    covarianceMatrix = keep * covarianceMatrix * keep.transpose() + gain * W * gain.transpose();
    covarianceMatrix = 0.5 * (covarianceMatrix + covarianceMatrix.transpose());
}

} // namespace signal_processing
} // namespace tesmera_lib
