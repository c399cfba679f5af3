/*
 * Runs the linear Kalman filter on a copy of the model. Prediction applies A, B and Q directly;
 * filtering forms the plain innovation z - C x and passes it, with C and W, to the base class's
 * correction.
 */
#include "tesmera_lib/signal_processing/LinearKalmanFilter.h"

namespace tesmera_lib {
namespace signal_processing {

LinearKalmanFilter::LinearKalmanFilter(const LinearDiscreteStochasticModel &model) : model(model) {}

LinearKalmanFilter::LinearKalmanFilter(const LinearDiscreteStochasticModel &model, const Eigen::VectorXd &x0,
                                       const Eigen::MatrixXd &P0)
    : KalmanFilter(x0, P0), model(model) {}

void LinearKalmanFilter::prediction(const Eigen::VectorXd &u) {
    const Eigen::MatrixXd &A = model.getA();
    stateEstimative = A * stateEstimative + model.getB() * u;
    covarianceMatrix = A * covarianceMatrix * A.transpose() + model.getQ();
}

void LinearKalmanFilter::filtering(const Eigen::VectorXd &z) {
    const Eigen::MatrixXd &C = model.getC();
    // The innovation is used as it is, with no normalisation step.
    correct(C, model.getW(), z - C * stateEstimative);
}

void LinearKalmanFilter::setA(const Eigen::MatrixXd &A) {
    model.setA(A);
}

void LinearKalmanFilter::setB(const Eigen::MatrixXd &B) {
    model.setB(B);
}

const LinearDiscreteStochasticModel &LinearKalmanFilter::getModel() const {
    return model;
}

void LinearKalmanFilter::compensateCameraDelay(int n) {
    const Eigen::MatrixXd &A = model.getA();
    // Example: n = 2 applies A twice and adds Q twice, as two predictions with u = 0 would.
    for (int i = 0; i < n; ++i) {
        stateEstimative = A * stateEstimative;
        covarianceMatrix = A * covarianceMatrix * A.transpose() + model.getQ();
    }
}

} // namespace signal_processing
} // namespace tesmera_lib
