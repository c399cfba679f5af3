/*
 * Stores the five matrices of a linear model and hands them out by reference; no sizes are
 * checked, either here or in the setters.
 */
#include "tesmera_lib/signal_processing/LinearDiscreteStochasticModel.h"

namespace tesmera_lib {
namespace signal_processing {

// Each matrix is copied, so later changes to the caller's matrices do not reach the model.
LinearDiscreteStochasticModel::LinearDiscreteStochasticModel(const Eigen::MatrixXd &A, const Eigen::MatrixXd &B,
                                                             const Eigen::MatrixXd &Q, const Eigen::MatrixXd &C,
                                                             const Eigen::MatrixXd &W)
    : A(A), B(B), Q(Q), C(C), W(W) {}

const Eigen::MatrixXd &LinearDiscreteStochasticModel::getA() const {
    return A;
}

const Eigen::MatrixXd &LinearDiscreteStochasticModel::getB() const {
    return B;
}

const Eigen::MatrixXd &LinearDiscreteStochasticModel::getC() const {
    return C;
}

const Eigen::MatrixXd &LinearDiscreteStochasticModel::getQ() const {
    return Q;
}

const Eigen::MatrixXd &LinearDiscreteStochasticModel::getW() const {
    return W;
}

// A LinearKalmanFilter holds its own copy of the model, so setting a matrix on the model it was
// built from has no effect on that filter; use the filter's setA or setB instead.
void LinearDiscreteStochasticModel::setA(const Eigen::MatrixXd &A) {
    this->A = A;
}

void LinearDiscreteStochasticModel::setB(const Eigen::MatrixXd &B) {
    this->B = B;
}

void LinearDiscreteStochasticModel::setC(const Eigen::MatrixXd &C) {
    this->C = C;
}

void LinearDiscreteStochasticModel::setQ(const Eigen::MatrixXd &Q) {
    this->Q = Q;
}

void LinearDiscreteStochasticModel::setW(const Eigen::MatrixXd &W) {
    this->W = W;
}

} // namespace signal_processing
} // namespace tesmera_lib
