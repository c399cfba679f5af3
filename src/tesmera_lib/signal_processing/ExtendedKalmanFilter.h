#ifndef TESMERA_LIB_SIGNAL_PROCESSING_EXTENDEDKALMANFILTER_H
#define TESMERA_LIB_SIGNAL_PROCESSING_EXTENDEDKALMANFILTER_H

#include "tesmera_lib/signal_processing/KalmanFilter.h"
#include "tesmera_lib/signal_processing/NonLinearDiscreteStochasticModel.h"

namespace tesmera_lib {
namespace signal_processing {

// Kalman filter over a non-linear model, linearised at the current estimate.
// The model is borrowed: it must outlive the filter. Every new estimate goes
// through the model's normalizeState, every innovation through its
// normalizeObservation.
class ExtendedKalmanFilter : public KalmanFilter {
public:
    ExtendedKalmanFilter(NonLinearDiscreteStochasticModel &model, const Eigen::VectorXd &x0,
                         const Eigen::MatrixXd &P0);
    // Nothing known: x = 0, P = UNKNOWN_VARIANCE * I, sized by the model.
    explicit ExtendedKalmanFilter(NonLinearDiscreteStochasticModel &model);

    // A and Q at the prior estimate; P <- A P A^T + Q; x <- f(x, u).
    void prediction(const Eigen::VectorXd &u) override;
    // C at the prior estimate; x <- x + K (z - h(x)); P <- P - K C P.
    void filtering(const Eigen::VectorXd &z) override;

    static constexpr double UNKNOWN_VARIANCE = 1e10;

private:
    NonLinearDiscreteStochasticModel &model;
};

} // namespace signal_processing
} // namespace tesmera_lib

#endif
