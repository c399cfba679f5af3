#ifndef TESMERA_LIB_SIGNAL_PROCESSING_KALMANFILTER_H
#define TESMERA_LIB_SIGNAL_PROCESSING_KALMANFILTER_H

#include <Eigen/Dense>

namespace tesmera_lib {
namespace signal_processing {

// Scales an identity covariance to say that nothing is known about a state.
constexpr double INF_COV_MULTIPLIER = 1e7;

// Discrete-time Kalman filter: a state estimate x with covariance P, moved
// forward by prediction(u) with a control input u and corrected by
// filtering(z) with an observation z. Subclasses bring the model; the base
// versions of prediction and filtering do nothing. Sizes are not checked:
// matrices of the wrong size are a programming error.
class KalmanFilter {
public:
    // Everything empty (size 0).
    KalmanFilter() = default;
    KalmanFilter(const Eigen::VectorXd &x0, const Eigen::MatrixXd &P0);
    virtual ~KalmanFilter() = default;

    // Moves the estimate into another frame: x <- M x + b, P <- M P M^T.
    virtual void referentialChange(const Eigen::MatrixXd &M, const Eigen::VectorXd &b);
    virtual void prediction(const Eigen::VectorXd &u);
    virtual void filtering(const Eigen::VectorXd &z);
    void predictionAndFiltering(const Eigen::VectorXd &u, const Eigen::VectorXd &z);

    // x <- 0 and P <- RESET_VARIANCE * I, sizes kept.
    void reset();
    // reset(), then filtering(z): the estimate rests on z alone.
    void resetFromObservation(const Eigen::VectorXd &z);
    void resetFromState(const Eigen::VectorXd &x, const Eigen::MatrixXd &P);

    const Eigen::VectorXd &getStateEstimative() const;
    const Eigen::MatrixXd &getCovarianceMatrix() const;
    void setCovarianceMatrix(const Eigen::MatrixXd &P);
    // K and S of the last filtering step (empty before the first one).
    const Eigen::MatrixXd &getGain() const;
    const Eigen::MatrixXd &getInnovationCovariance() const;

    static constexpr double RESET_VARIANCE = 1e5;

protected:
    // The correction shared by the subclasses, given the observation Jacobian
    // C, the observation noise W and the innovation y (already normalised):
    // S <- C P C^T + W, K <- P C^T S^-1, x <- x + K y, P <- P - K C P.
    // S is factored (LDL^T), never inverted; a singular S brings no
    // correction along its null directions instead of turning x and P into
    // NaN. The caller normalises the new x if its model needs it.
    void correct(const Eigen::MatrixXd &C, const Eigen::MatrixXd &W, const Eigen::VectorXd &y);

    Eigen::VectorXd stateEstimative;
    Eigen::MatrixXd covarianceMatrix;
    Eigen::MatrixXd gain;
    Eigen::MatrixXd innovationCovariance;
};

} // namespace signal_processing
} // namespace tesmera_lib

#endif
