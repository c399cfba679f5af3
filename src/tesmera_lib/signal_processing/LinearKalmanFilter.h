#ifndef TESMERA_LIB_SIGNAL_PROCESSING_LINEARKALMANFILTER_H
#define TESMERA_LIB_SIGNAL_PROCESSING_LINEARKALMANFILTER_H

#include "tesmera_lib/signal_processing/KalmanFilter.h"
#include "tesmera_lib/signal_processing/LinearDiscreteStochasticModel.h"

namespace tesmera_lib {
namespace signal_processing {

// Kalman filter over its own copy of a linear model.
class LinearKalmanFilter : public KalmanFilter {
public:
    // Empty model, empty estimate.
    LinearKalmanFilter() = default;
    // Empty estimate: set it with resetFromState before the first step.
    explicit LinearKalmanFilter(const LinearDiscreteStochasticModel &model);
    LinearKalmanFilter(const LinearDiscreteStochasticModel &model, const Eigen::VectorXd &x0,
                       const Eigen::MatrixXd &P0);

    // x <- A x + B u; P <- A P A^T + Q.
    void prediction(const Eigen::VectorXd &u) override;
    // x <- x + K (z - C x); P <- P - K C P.
    void filtering(const Eigen::VectorXd &z) override;

    // Replace the transition and input matrices, e.g. for another time step.
    void setA(const Eigen::MatrixXd &A);
    void setB(const Eigen::MatrixXd &B);
    const LinearDiscreteStochasticModel &getModel() const;

    // Brings a late observation's time up to now: n predictions without
    // control input (x <- A x; P <- A P A^T + Q). Nothing for n <= 0.
    void compensateCameraDelay(int n);

private:
    LinearDiscreteStochasticModel model;
};

} // namespace signal_processing
} // namespace tesmera_lib

#endif
