#ifndef TESMERA_LIB_SIGNAL_PROCESSING_NONLINEARDISCRETESTOCHASTICMODEL_H
#define TESMERA_LIB_SIGNAL_PROCESSING_NONLINEARDISCRETESTOCHASTICMODEL_H

#include <Eigen/Dense>

namespace tesmera_lib {
namespace signal_processing {

// Process and observation model of an extended Kalman filter:
//   x' = f(x, u) + process noise (covariance Q(x)),
//   z  = h(x) + observation noise (covariance W).
// The matrices and vectors returned by reference live in the model and stay
// valid until the next call of the same operation.
class NonLinearDiscreteStochasticModel {
public:
    NonLinearDiscreteStochasticModel(int stateDimension, int controlDimension, int observationDimension);
    virtual ~NonLinearDiscreteStochasticModel() = default;

    // df/dx at (x, u).
    virtual const Eigen::MatrixXd &getA(const Eigen::VectorXd &x, const Eigen::VectorXd &u) = 0;
    // dh/dx at x.
    virtual const Eigen::MatrixXd &getC(const Eigen::VectorXd &x) = 0;
    virtual const Eigen::MatrixXd &getW() = 0;
    virtual const Eigen::MatrixXd &getQ(const Eigen::VectorXd &x) = 0;
    // f(x, u), not yet normalised.
    virtual const Eigen::VectorXd &getStatePropagation(const Eigen::VectorXd &x, const Eigen::VectorXd &u) = 0;
    // h(x).
    virtual const Eigen::VectorXd &getEstimatedObservation(const Eigen::VectorXd &x) = 0;
    // Brings a state or an innovation back into its canonical range (angles
    // wrapped, say); both return the argument unchanged by default.
    virtual Eigen::VectorXd normalizeState(const Eigen::VectorXd &x);
    virtual Eigen::VectorXd normalizeObservation(const Eigen::VectorXd &z);

    int getStateDimension() const;
    int getControlDimension() const;
    int getObservationDimension() const;

protected:
    int stateDimension;
    int controlDimension;
    int observationDimension;
    // Storage for the subclass's results: state Jacobian, input Jacobian,
    // observation Jacobian, process noise and observation noise.
    Eigen::MatrixXd A;
    Eigen::MatrixXd B;
    Eigen::MatrixXd C;
    Eigen::MatrixXd Q;
    Eigen::MatrixXd W;
};

} // namespace signal_processing
} // namespace tesmera_lib

#endif
