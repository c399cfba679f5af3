/*
 * Checks LinearKalmanFilter and ExtendedKalmanFilter against hand-worked numbers and textbook
 * equations. A filter is built from a model, an initial estimate and a covariance. It is then
 * driven by prediction with an input, filtering with an observation, or both, and read through the
 * getters of the common KalmanFilter base. One adapter presents a linear model through the
 * nonlinear interface so both filters can be compared on the same random input, and another model
 * tracks one angle with wrapping. Further cases cover reset, change of frame, a singular
 * innovation covariance, camera-delay compensation and long-run stability under large process
 * noise.
 */
#include "tesmera_lib/signal_processing/KalmanFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tesmera_lib/math/MathUtils.h"
#include "tesmera_lib/signal_processing/ExtendedKalmanFilter.h"
#include "tesmera_lib/signal_processing/LinearKalmanFilter.h"

namespace tesmera_lib {
namespace signal_processing {
namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

MatrixXd identity(int n) {
    return MatrixXd::Identity(n, n);
}

VectorXd scalar(double value) {
    return VectorXd::Constant(1, value);
}

// A linear model seen through the extended filter's interface.
class LinearAsNonLinearModel : public NonLinearDiscreteStochasticModel {
public:
    // The base is sized from the model: state size from the rows of A, input size from the columns
    // of B, and observation size from the rows of C. The model is copied into a member.
    explicit LinearAsNonLinearModel(const LinearDiscreteStochasticModel &linear)
        : NonLinearDiscreteStochasticModel(static_cast<int>(linear.getA().rows()),
                                           static_cast<int>(linear.getB().cols()),
                                           static_cast<int>(linear.getC().rows())),
          linear(linear) {}

    // A linear model's Jacobians are its own constant matrices, whatever the point x and input u.
    const MatrixXd &getA(const VectorXd &, const VectorXd &) override { return linear.getA(); }
    const MatrixXd &getC(const VectorXd &) override { return linear.getC(); }
    const MatrixXd &getW() override { return linear.getW(); }
    const MatrixXd &getQ(const VectorXd &) override { return linear.getQ(); }
    // The result is stored in a member so that a reference can be returned; the next call
    // overwrites it.
    const VectorXd &getStatePropagation(const VectorXd &x, const VectorXd &u) override {
        propagated = linear.getA() * x + linear.getB() * u;
        return propagated;
    }
    const VectorXd &getEstimatedObservation(const VectorXd &x) override {
        observed = linear.getC() * x;
        return observed;
    }

private:
    LinearDiscreteStochasticModel linear;
    VectorXd propagated;
    VectorXd observed;
};

// One angle, moved by u and observed directly; angles and innovations are
// wrapped into [-pi, pi).
class AngleModel : public NonLinearDiscreteStochasticModel {
public:
    // A and C are the Jacobians of x + u and of x, Q = 0.01 is the process noise and W = 0.1 the
    // observation noise. All four are fields inherited from the base model.
    AngleModel() : NonLinearDiscreteStochasticModel(1, 1, 1) {
        A = identity(1);
        C = identity(1);
        Q = 0.01 * identity(1);
        W = 0.1 * identity(1);
    }

    const MatrixXd &getA(const VectorXd &, const VectorXd &) override { return A; }
    const MatrixXd &getC(const VectorXd &) override { return C; }
    const MatrixXd &getW() override { return W; }
    const MatrixXd &getQ(const VectorXd &) override { return Q; }
    const VectorXd &getStatePropagation(const VectorXd &x, const VectorXd &u) override {
        result = x + u;
        return result;
    }
    // Propagation and observation write into the same result member, so each returned reference
    // holds only until the other method is called.
    const VectorXd &getEstimatedObservation(const VectorXd &x) override {
        result = x;
        return result;
    }
    // Both hooks wrap every component with normalizeAngle, which the wrapping test expects to land
    // in [-pi, pi].
    VectorXd normalizeState(const VectorXd &x) override { return wrap(x); }
    VectorXd normalizeObservation(const VectorXd &z) override { return wrap(z); }

private:
    static VectorXd wrap(const VectorXd &v) {
        return v.unaryExpr([](double a) { return math::MathUtils::normalizeAngle(a); });
    }
    VectorXd result;
};

// Fills the matrix row by row with values in [-1, 1). With a seeded generator the fill order fixes
// which value lands where, so runs repeat exactly.
MatrixXd randomMatrix(std::mt19937 &generator, int rows, int cols) {
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    MatrixXd m(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            m(r, c) = value(generator);
        }
    }
    return m;
}

// Symmetric positive definite, eigenvalues at least 0.1.
MatrixXd randomCovariance(std::mt19937 &generator, int n) {
    const MatrixXd root = randomMatrix(generator, n, n);
    return root * root.transpose() + 0.1 * identity(n);
}

TEST(LinearKalmanFilter, ScalarObservationHalvesTheUncertainty) {
    // The arguments are A, B, Q, C, W. With A = 1, B = 0, Q = 0, C = 1, W = 1, x = 0 and P = 1,
    // filtering z = 2 gives S = 1 + 1 = 2 and K = 0.5. The estimate becomes x = 0 + 0.5 * 2 = 1,
    // and the covariance becomes P = (1 - 0.5) * 1 = 0.5.
    const LinearDiscreteStochasticModel model(identity(1), MatrixXd::Zero(1, 1), MatrixXd::Zero(1, 1), identity(1),
                                              identity(1));
    LinearKalmanFilter filter(model, scalar(0.0), identity(1));

    filter.filtering(scalar(2.0));

    EXPECT_DOUBLE_EQ(1.0, filter.getStateEstimative()(0));
    EXPECT_DOUBLE_EQ(0.5, filter.getCovarianceMatrix()(0, 0));
    EXPECT_DOUBLE_EQ(2.0, filter.getInnovationCovariance()(0, 0));
    EXPECT_DOUBLE_EQ(0.5, filter.getGain()(0, 0));
}

TEST(KalmanFilter, ResetKeepsTheSizesAndForgetsTheEstimate) {
    // reset keeps the state size of 3 but zeroes the estimate and sets P to 1e5 * I. A filter
    // built from a model alone starts at zero with 1e10 * I.
    LinearKalmanFilter filter(LinearDiscreteStochasticModel(), VectorXd::LinSpaced(3, 1.0, 3.0), identity(3));
    filter.reset();
    EXPECT_EQ(VectorXd::Zero(3), filter.getStateEstimative());
    EXPECT_EQ(MatrixXd(1e5 * identity(3)), filter.getCovarianceMatrix());

    AngleModel model;
    ExtendedKalmanFilter knowsNothing(model);
    EXPECT_EQ(VectorXd::Zero(1), knowsNothing.getStateEstimative());
    EXPECT_EQ(MatrixXd(1e10 * identity(1)), knowsNothing.getCovarianceMatrix());
}

TEST(KalmanFilter, ReferentialChangeMovesEstimateAndCovariance) {
    struct Case {
        const char *name;
        MatrixXd M;
        VectorXd b;
        VectorXd expectedX;
        MatrixXd expectedP;
    };
    const VectorXd x = (VectorXd(2) << 1.0, 2.0).finished();
    const MatrixXd P = (MatrixXd(2, 2) << 2.0, 0.5, 0.5, 1.0).finished();
    // Not symmetric, so M P M^T differs from M^T P M.
    const MatrixXd shear = (MatrixXd(2, 2) << 1.0, 1.0, 0.0, 1.0).finished();
    // For the shear case, M x = (1 + 2, 2) = (3, 2), and adding b gives (13, 1). Also M P = [[2.5,
    // 1.5], [0.5, 1]] and M P M^T = [[4, 1.5], [1.5, 1]]. The shift b moves only the estimate.
    const std::vector<Case> cases = {
        {"identity", identity(2), VectorXd::Zero(2), x, P},
        {"shear and shift", shear, (VectorXd(2) << 10.0, -1.0).finished(), (VectorXd(2) << 13.0, 1.0).finished(),
         (MatrixXd(2, 2) << 4.0, 1.5, 1.5, 1.0).finished()},
    };
    for (const Case &c : cases) {
        // The model plays no part in the expected values here.
        LinearKalmanFilter filter(LinearDiscreteStochasticModel(), x, P);
        filter.referentialChange(c.M, c.b);
        EXPECT_TRUE(filter.getStateEstimative().isApprox(c.expectedX)) << c.name;
        EXPECT_TRUE(filter.getCovarianceMatrix().isApprox(c.expectedP)) << c.name;
    }
}

// Both filters against the textbook equations, with an explicit inverse of
// S, on random models of random sizes.
TEST(KalmanFilter, BothFiltersAgreeWithTheTextbookOnRandomInput) {
    // The fixed seed makes every trial reproducible. n, m and k are the state, observation and
    // input sizes, each from 1 to 4.
    std::mt19937 generator(2024);
    std::uniform_int_distribution<int> dimension(1, 4);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = dimension(generator), m = dimension(generator), k = dimension(generator);
        const LinearDiscreteStochasticModel model(randomMatrix(generator, n, n), randomMatrix(generator, n, k),
                                                  randomCovariance(generator, n), randomMatrix(generator, m, n),
                                                  randomCovariance(generator, m));
        const VectorXd x0 = randomMatrix(generator, n, 1);
        const MatrixXd P0 = randomCovariance(generator, n);
        const VectorXd u = randomMatrix(generator, k, 1);
        const VectorXd z = randomMatrix(generator, m, 1);

        // One prediction followed by one update, with the gain taken through an explicit inverse
        // of S = C P C^T + W.
        const VectorXd xPredicted = model.getA() * x0 + model.getB() * u;
        const MatrixXd PPredicted = model.getA() * P0 * model.getA().transpose() + model.getQ();
        const MatrixXd C = model.getC();
        const MatrixXd K = PPredicted * C.transpose() * (C * PPredicted * C.transpose() + model.getW()).inverse();
        const VectorXd expectedX = xPredicted + K * (z - C * xPredicted);
        const MatrixXd expectedP = PPredicted - K * C * PPredicted;

        LinearKalmanFilter linear(model, x0, P0);
        linear.predictionAndFiltering(u, z);
        LinearAsNonLinearModel adapter(model);
        ExtendedKalmanFilter extended(adapter, x0, P0);
        extended.predictionAndFiltering(u, z);

        // Both filters are read through the base class. isApprox is a relative comparison, here to
        // 1e-9.
        for (const KalmanFilter *filter : {static_cast<const KalmanFilter *>(&linear),
                                           static_cast<const KalmanFilter *>(&extended)}) {
            // The pointer comparison only picks the name for the failure message.
            const char *name = filter == &linear ? "linear" : "extended";
            ASSERT_TRUE(filter->getStateEstimative().isApprox(expectedX, 1e-9))
                << name << " trial " << trial << "\n" << filter->getStateEstimative() << "\n!=\n" << expectedX;
            ASSERT_TRUE(filter->getCovarianceMatrix().isApprox(expectedP, 1e-9)) << name << " trial " << trial;
            ASSERT_TRUE(filter->getGain().isApprox(K, 1e-9)) << name << " trial " << trial;
        }
    }
}

TEST(KalmanFilter, SingularInnovationCovarianceLeavesTheEstimateFinite) {
    // Nothing observed and no noise: S = 0.
    const LinearDiscreteStochasticModel model(identity(2), MatrixXd::Zero(2, 1), MatrixXd::Zero(2, 2),
                                              MatrixXd::Zero(1, 2), MatrixXd::Zero(1, 1));
    const VectorXd x = (VectorXd(2) << 1.0, -1.0).finished();
    LinearKalmanFilter filter(model, x, identity(2));

    // With S = 0 the gain cannot be formed by inversion. The filter must keep x and P exactly as
    // they were, and the observation 5 has no effect.
    filter.filtering(scalar(5.0));

    EXPECT_EQ(x, filter.getStateEstimative());
    EXPECT_EQ(MatrixXd(identity(2)), filter.getCovarianceMatrix());
}

TEST(LinearKalmanFilter, CameraDelayIsThatManyPredictionsWithoutInput) {
    // A position-velocity model whose velocity decays by a factor of 0.94 each step. B feeds both
    // states, though the delay uses zero input.
    const MatrixXd A = (MatrixXd(2, 2) << 1.0, 0.02, 0.0, 0.94).finished();
    const MatrixXd B = (MatrixXd(2, 1) << 0.5, 1.0).finished();
    const MatrixXd Q = 0.01 * identity(2);
    const LinearDiscreteStochasticModel model(A, B, Q, identity(2), identity(2));
    const VectorXd x0 = (VectorXd(2) << 1.0, 3.0).finished();

    // For n = -2 and 0 the reference loop runs no predictions, so compensateCameraDelay must leave
    // the filter unchanged. For n = 1 and 5 it must match one and five zero-input predictions.
    for (int n : {-2, 0, 1, 5}) {
        LinearKalmanFilter delayed(model, x0, identity(2));
        delayed.compensateCameraDelay(n);
        LinearKalmanFilter reference(model, x0, identity(2));
        for (int i = 0; i < n; ++i) {
            reference.prediction(scalar(0.0));
        }
        EXPECT_TRUE(delayed.getStateEstimative().isApprox(reference.getStateEstimative())) << "n = " << n;
        EXPECT_TRUE(delayed.getCovarianceMatrix().isApprox(reference.getCovarianceMatrix())) << "n = " << n;
    }
}

TEST(ExtendedKalmanFilter, WrappedAngleStaysWithinPlusMinusPi) {
    AngleModel model;
    // Starting at 3.0, near pi, the first turns already carry the state past pi. The truth is
    // never wrapped and grows to about 50 radians, so only wrapping keeps the estimate in range.
    ExtendedKalmanFilter filter(model, scalar(3.0), 0.1 * identity(1));
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> turn(0.0, 0.5);
    std::uniform_real_distribution<double> noise(-0.2, 0.2);
    double truth = 3.0;
    for (int step = 0; step < 200; ++step) {
        const double u = turn(generator);
        truth += u;
        filter.prediction(scalar(u));
        ASSERT_GE(filter.getStateEstimative()(0), -math::MathUtils::PI) << "step " << step;
        ASSERT_LE(filter.getStateEstimative()(0), math::MathUtils::PI) << "step " << step;
        filter.filtering(scalar(truth + noise(generator)));
        ASSERT_GE(filter.getStateEstimative()(0), -math::MathUtils::PI) << "step " << step;
        ASSERT_LE(filter.getStateEstimative()(0), math::MathUtils::PI) << "step " << step;
    }
    // The difference is wrapped so that whole turns between estimate and truth do not count.
    EXPECT_NEAR(0.0, math::MathUtils::normalizeAngle(filter.getStateEstimative()(0) - truth), 0.3);
}

TEST(ExtendedKalmanFilter, InnovationAcrossPiIsTheShortWayRound) {
    AngleModel model;
    // P = 1 and W = 0.1 give K = 1 / 1.1, about 0.91. The wrapped innovation of 0.083 moves the
    // estimate to about 3.176, which wraps to about -3.108. The long way, an innovation of -6.2,
    // would give about -2.54, whose magnitude is below 3.1.
    ExtendedKalmanFilter filter(model, scalar(3.1), identity(1));
    // -3.1 lies 0.083 rad past pi, not 6.2 rad below 3.1.
    filter.filtering(scalar(-3.1));
    EXPECT_GT(std::fabs(filter.getStateEstimative()(0)), 3.1);
}

// A constant-velocity track with a very large process noise (variances up to
// 4000 per step), carried along by a jittering own pose and observed every
// third step: the covariance update must stay symmetric and positive, or the
// estimate runs away while observations keep coming.
TEST(LinearKalmanFilter, LargeProcessNoiseStaysStableOverManySteps) {
    // The per-axis process noise is scale times dt^4 / 4, dt^3 / 2 and dt^2 for the position,
    // cross and velocity terms: 0.4, 40 and 4000.
    const double dt = 0.02;
    const double scale = 1e7;
    MatrixXd A = MatrixXd::Identity(4, 4);
    // The state is (px, py, vx, vy), and A adds dt times velocity to position.
    A(0, 2) = dt;
    A(1, 3) = dt;
    // B is zero, so the input has no effect.
    MatrixXd B = MatrixXd::Zero(4, 2);
    MatrixXd Q = MatrixXd::Zero(4, 4);
    for (int axis = 0; axis < 2; ++axis) {
        Q(axis, axis) = scale * dt * dt * dt * dt / 4;
        Q(axis, axis + 2) = Q(axis + 2, axis) = scale * dt * dt * dt / 2;
        Q(axis + 2, axis + 2) = scale * dt * dt;
    }
    // Only the two positions are observed.
    MatrixXd C = MatrixXd::Zero(2, 4);
    C(0, 0) = C(1, 1) = 1;
    const MatrixXd W = MatrixXd::Identity(2, 2) * 0.8;
    LinearKalmanFilter filter(LinearDiscreteStochasticModel(A, B, Q, C, W), VectorXd::Zero(4),
                              MatrixXd::Identity(4, 4) * 10);
    std::mt19937 generator(7);
    std::normal_distribution<double> noise(0.0, 0.01);
    std::normal_distribution<double> jitter(0.0, 0.002);
    const VectorXd none = VectorXd::Zero(2);
    for (int step = 0; step < 3000; ++step) {
        // The robot's own pose estimate jitters: the track is carried into
        // a frame turned and moved by a little every step.
        const double turn = jitter(generator);
        // M turns the position pair and the velocity pair by the same small angle, and b shifts
        // the position only.
        MatrixXd M = MatrixXd::Zero(4, 4);
        for (int block = 0; block < 4; block += 2) {
            M(block, block) = M(block + 1, block + 1) = std::cos(turn);
            M(block, block + 1) = std::sin(turn);
            M(block + 1, block) = -std::sin(turn);
        }
        VectorXd b = VectorXd::Zero(4);
        b << -jitter(generator), -jitter(generator), 0, 0;
        filter.referentialChange(M, b);
        filter.prediction(none);
        // The position is observed near (1, 0) every third step, so the filter runs two steps on
        // prediction alone between observations.
        if (step % 3 == 0) {
            VectorXd z(2);
            z << 1.0 + noise(generator), noise(generator);
            filter.filtering(z);
        }
        const MatrixXd &P = filter.getCovarianceMatrix();
        // P must match its transpose under a relative comparison and keep every variance positive,
        // while the x estimate stays within 0.5 of 1.
        ASSERT_TRUE(P.isApprox(P.transpose())) << "step " << step;
        ASSERT_GT(P.diagonal().minCoeff(), 0.0) << "step " << step;
        ASSERT_LT(std::fabs(filter.getStateEstimative()(0) - 1.0), 0.5) << "step " << step;
    }
}

} // namespace
} // namespace signal_processing
} // namespace tesmera_lib
