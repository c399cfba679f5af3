#ifndef TESMERA_LIB_SIGNAL_PROCESSING_LINEARDISCRETESTOCHASTICMODEL_H
#define TESMERA_LIB_SIGNAL_PROCESSING_LINEARDISCRETESTOCHASTICMODEL_H

#include <Eigen/Dense>

namespace tesmera_lib {
namespace signal_processing {

// Linear model of a Kalman filter:
//   x' = A x + B u + process noise (covariance Q),
//   z  = C x + observation noise (covariance W).
class LinearDiscreteStochasticModel {
public:
    // All matrices empty.
    LinearDiscreteStochasticModel() = default;
    // Note the order: Q comes before C.
    LinearDiscreteStochasticModel(const Eigen::MatrixXd &A, const Eigen::MatrixXd &B, const Eigen::MatrixXd &Q,
                                  const Eigen::MatrixXd &C, const Eigen::MatrixXd &W);

    const Eigen::MatrixXd &getA() const;
    const Eigen::MatrixXd &getB() const;
    const Eigen::MatrixXd &getC() const;
    const Eigen::MatrixXd &getQ() const;
    const Eigen::MatrixXd &getW() const;
    void setA(const Eigen::MatrixXd &A);
    void setB(const Eigen::MatrixXd &B);
    void setC(const Eigen::MatrixXd &C);
    void setQ(const Eigen::MatrixXd &Q);
    void setW(const Eigen::MatrixXd &W);

private:
    Eigen::MatrixXd A;
    Eigen::MatrixXd B;
    Eigen::MatrixXd Q;
    Eigen::MatrixXd C;
    Eigen::MatrixXd W;
};

} // namespace signal_processing
} // namespace tesmera_lib

#endif
