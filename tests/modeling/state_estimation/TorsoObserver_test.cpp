#include "modeling/state_estimation/TorsoObserver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "modeling/state_estimation/TorsoObserverModel.h"
#include "perception/AgentPerception.h"
#include "perception/Perception.h"
#include "tesmera_lib/math/MathUtils.h"

namespace modeling {
namespace state_estimation {
namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;
using tesmera_lib::math::MathUtils;
using Vector3 = tesmera_lib::math::Vector3<double>;

const double G = TorsoObserverModel::GRAVITY;
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();
// No reading at all: its norm lies outside any window, so only the
// prediction runs.
const Vector3 NO_ACCELERATION(0.0, 0.0, 0.0);

VectorXd state(double roll, double pitch, double yaw) {
    return Eigen::Vector3d(roll, pitch, yaw);
}

// What the accelerometer reports at rest for a torso at (roll, pitch), in
// the perceived axes (x right, y forward, z up): gravity's reaction
// g (-sin pitch, sin roll cos pitch, cos roll cos pitch) of the torso frame
// (x forward, y left, z up), its forward part on y and its left part,
// negated, on x.
Vector3 perceivedAtRest(double roll, double pitch, double scale = 1.0) {
    const double forward = -G * std::sin(pitch);
    const double left = G * std::sin(roll) * std::cos(pitch);
    const double up = G * std::cos(roll) * std::cos(pitch);
    return Vector3(-left, forward, up) * scale;
}

// As after a fall: roll and pitch fairly sure, yaw held where it is.
MatrixXd settledCovariance() {
    return Eigen::Vector3d(0.01, 0.01, 1e-10).asDiagonal();
}

bool isFinite(const TorsoObserver &observer) {
    return std::isfinite(observer.getRoll()) && std::isfinite(observer.getPitch()) &&
           std::isfinite(observer.getYaw()) && observer.getCovarianceMatrix().allFinite();
}

// Every reading of a recorded message file, through perception, into the observer.
int feedRecordedMessages(const std::string &file, TorsoObserver &observer) {
    std::ifstream stream(TESMERA_SOURCE_DIR "/tests/data/server-samples/" + file);
    perception::Perception perception("Tesmera");
    int messages = 0;
    for (std::string message; std::getline(stream, message); ++messages) {
        perception.perceiveMessage(message);
        const perception::AgentPerception &agent = perception.getAgentPerception();
        observer.update(agent.getTorsoAcceleration(), agent.getTorsoAngularVelocities());
    }
    return messages;
}

// The server's messages of a robot beamed onto the field, dropping onto its
// feet and standing still: after the landing the accelerometer reads about
// (0, 0, 9.81) in the perceived axes, gravity on z alone. The landing's
// readings (46 m/s^2, -1 m/s^2) lie outside the window.
TEST(TorsoObserver, RecordedStandingRobotIsUpright) {
    TorsoObserver observer(TorsoObserverParams::getDefaultTorsoObserverParams());
    // A wrong start, held loosely, for the readings to correct.
    observer.reset(state(0.3, -0.2, 0.0), Eigen::Vector3d(0.1, 0.1, 1e-10).asDiagonal());
    ASSERT_EQ(150, feedRecordedMessages("perception-stream.txt", observer));
    EXPECT_NEAR(0.0, observer.getRoll(), 1e-3);
    EXPECT_NEAR(0.0, observer.getPitch(), 1e-3);
}

// The server's messages of a robot (type 0) standing, pushed over by its hip
// roll joints, tipping a few degrees to the right first and then falling onto
// its left side, where it comes to rest at about 70 degrees: the accelerometer
// then reads (9.23, -0.01, 3.32), up along +x, so the right side is up. The
// gyroscope, integrated over the fall, must agree with the accelerometer in
// axes, sign and units: an observer that never accepts a reading (gyroscope
// alone) ends at the same roll as one that trusts the accelerometer.
TEST(TorsoObserver, RecordedFallOntoTheLeftSideGyroscopeAgreesWithAccelerometer) {
    const double restingRoll = -std::atan2(9.23, 3.32);
    TorsoObserverParams params = TorsoObserverParams::getDefaultTorsoObserverParams();
    TorsoObserver both(params);
    both.reset(state(0.0, 0.0, 0.0), settledCovariance());
    params.minAccelerationNorm = 2.0;
    params.maxAccelerationNorm = 1.0;
    TorsoObserver gyroscopeOnly(params);
    gyroscopeOnly.reset(state(0.0, 0.0, 0.0), settledCovariance());

    ASSERT_EQ(80, feedRecordedMessages("fall-onto-left-side.txt", both));
    ASSERT_EQ(80, feedRecordedMessages("fall-onto-left-side.txt", gyroscopeOnly));
    // The recording ends 0.5 s after the landing; let the robot lie there 4 s
    // longer, for the correction to settle.
    for (int cycle = 0; cycle < 200; ++cycle) {
        both.update(Vector3(9.23, -0.01, 3.32), Vector3());
    }

    EXPECT_NEAR(restingRoll, both.getRoll(), 0.01);
    EXPECT_NEAR(0.0, both.getPitch(), 0.01);
    EXPECT_NEAR(restingRoll, gyroscopeOnly.getRoll(), 0.03);
    EXPECT_NEAR(0.0, gyroscopeOnly.getPitch(), 0.03);
}

struct TiltCase {
    std::string name;
    Vector3 reading;
    double roll;
    double pitch;
};

void PrintTo(const TiltCase &c, std::ostream *out) {
    *out << c.name;
}

class TorsoObserverTilt : public ::testing::TestWithParam<TiltCase> {};

// A constant reading at rest drives roll and pitch to the tilt it stands
// for, from an estimate that knows nothing; the window (in g) admits it.
// The error shrinks by about e every 45 cycles once the filter has settled,
// and 5 s bring even a steep tilt well within a milliradian.
TEST_P(TorsoObserverTilt, ConstantReadingAtRestConvergesToTheTilt) {
    TorsoObserver observer(TorsoObserverParams::getDefaultTorsoObserverParams());
    for (int cycle = 0; cycle < 250; ++cycle) {
        observer.update(GetParam().reading, Vector3());
    }
    EXPECT_NEAR(GetParam().roll, observer.getRoll(), 1e-3);
    EXPECT_NEAR(GetParam().pitch, observer.getPitch(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    PerceivedAxes, TorsoObserverTilt,
    ::testing::Values(
        // Leaning forward, gravity's reaction moves onto the negative forward axis.
        TiltCase{"leansForward", Vector3(0.0, -G * std::sin(0.4), G * std::cos(0.4)), 0.0, 0.4},
        TiltCase{"leansBack", Vector3(0.0, G * std::sin(0.4), G * std::cos(0.4)), 0.0, -0.4},
        // Leaning right, onto the negative right axis.
        TiltCase{"leansRight", Vector3(-G * std::sin(0.3), 0.0, G * std::cos(0.3)), 0.3, 0.0},
        TiltCase{"leansLeft", Vector3(G * std::sin(0.3), 0.0, G * std::cos(0.3)), -0.3, 0.0},
        TiltCase{"rollAndPitch", perceivedAtRest(0.2, -0.35), 0.2, -0.35},
        TiltCase{"steepRollAndPitch", perceivedAtRest(-0.9, 0.7), -0.9, 0.7}),
    [](const ::testing::TestParamInfo<TiltCase> &info) { return info.param.name; });

TEST(TorsoObserver, OnlyReadingsWithinTheWindowInGCorrect) {
    struct Case {
        double scale; // of 1 g
        bool used;
    };
    for (const Case c : {Case{0.0, false}, Case{0.55, false}, Case{0.65, true}, Case{1.0, true}, Case{1.35, true},
                         Case{1.45, false}, Case{5.0, false}}) {
        TorsoObserver observer(TorsoObserverParams::getDefaultTorsoObserverParams());
        observer.reset(state(0.0, 0.0, 0.0), settledCovariance());
        observer.update(perceivedAtRest(0.0, 0.3, c.scale), Vector3());
        EXPECT_EQ(c.used, observer.getPitch() > 0.01) << "norm " << c.scale << " g, pitch " << observer.getPitch();
    }
}

struct RateCase {
    std::string name;
    Vector3 perceivedRate; // rad/s
    double elapsedTime;    // passed to update, s
    int steps;
    Eigen::Vector3d expected;
};

void PrintTo(const RateCase &c, std::ostream *out) {
    *out << c.name;
}

class TorsoObserverRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(TorsoObserverRate, ConstantRateIntegratesToTheAngle) {
    TorsoObserver observer(TorsoObserverParams::getDefaultTorsoObserverParams());
    observer.reset(state(0.0, 0.0, 0.0), settledCovariance());
    for (int step = 0; step < GetParam().steps; ++step) {
        observer.update(NO_ACCELERATION, GetParam().perceivedRate, GetParam().elapsedTime);
    }
    EXPECT_NEAR(GetParam().expected(0), observer.getRoll(), 1e-9);
    EXPECT_NEAR(GetParam().expected(1), observer.getPitch(), 1e-9);
    EXPECT_NEAR(GetParam().expected(2), observer.getYaw(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    PerceivedAxes, TorsoObserverRate,
    ::testing::Values(
        // Right-handed about the perceived axes: turning left is positive about z,
        // tipping forward negative about x (right), tipping right positive about y (forward).
        RateCase{"turnLeft", Vector3(0.0, 0.0, 1.0), 0.02, 25, {0.0, 0.0, 0.5}},
        RateCase{"tipForward", Vector3(-0.5, 0.0, 0.0), 0.02, 50, {0.0, 0.5, 0.0}},
        RateCase{"tipRight", Vector3(0.0, 0.4, 0.0), 0.04, 25, {0.4, 0.0, 0.0}},
        // Without a known elapsed time a step is one 0.02 s cycle.
        RateCase{"unknownTimeIsOneCycle", Vector3(0.0, 0.0, 1.0), 0.0, 25, {0.0, 0.0, 0.5}},
        RateCase{"negativeTimeIsOneCycle", Vector3(0.0, 0.0, 1.0), -0.1, 25, {0.0, 0.0, 0.5}},
        RateCase{"notANumberTimeIsOneCycle", Vector3(0.0, 0.0, 1.0), NOT_A_NUMBER, 25, {0.0, 0.0, 0.5}}),
    [](const ::testing::TestParamInfo<RateCase> &info) { return info.param.name; });

TEST(TorsoObserver, YawPassingPiWrapsToMinusPi) {
    TorsoObserver observer(TorsoObserverParams::getDefaultTorsoObserverParams());
    observer.reset(state(0.0, 0.0, MathUtils::PI - 0.01), settledCovariance());
    observer.update(NO_ACCELERATION, Vector3(0.0, 0.0, 1.0));
    EXPECT_NEAR(-MathUtils::PI + 0.01, observer.getYaw(), 1e-12);
}

// df/du by central differences.
MatrixXd numericalInputJacobian(TorsoObserverModel &model, const VectorXd &x, const VectorXd &u) {
    const double h = 1e-6;
    MatrixXd jacobian(3, 3);
    for (int i = 0; i < 3; ++i) {
        VectorXd up = u, down = u;
        up(i) += h;
        down(i) -= h;
        const VectorXd plus = model.getStatePropagation(x, up);
        jacobian.col(i) = (plus - model.getStatePropagation(x, down)) / (2.0 * h);
    }
    return jacobian;
}

TEST(TorsoObserver, ZeroRateKeepsTheEstimateAndAddsTheGyroNoise) {
    const TorsoObserverParams params = TorsoObserverParams::getDefaultTorsoObserverParams();
    TorsoObserver observer(params);
    const VectorXd x = state(0.3, -0.2, 1.0);
    const MatrixXd P = Eigen::Vector3d(0.01, 0.02, 0.03).asDiagonal();
    observer.reset(x, P);

    observer.update(NO_ACCELERATION, Vector3());

    EXPECT_DOUBLE_EQ(0.3, observer.getRoll());
    EXPECT_DOUBLE_EQ(-0.2, observer.getPitch());
    EXPECT_DOUBLE_EQ(1.0, observer.getYaw());
    TorsoObserverModel model(params);
    const MatrixXd B = numericalInputJacobian(model, x, VectorXd::Zero(3));
    const MatrixXd added = observer.getCovarianceMatrix() - P;
    EXPECT_TRUE(added.isApprox(params.gyroNoise * B * B.transpose(), 1e-6)) << added;
}

// A Jacobian by central differences of a function of the state.
template <typename F>
MatrixXd numericalJacobian(F f, const VectorXd &x) {
    const double h = 1e-6;
    const VectorXd at = f(x);
    MatrixXd jacobian(at.size(), x.size());
    for (int i = 0; i < x.size(); ++i) {
        VectorXd up = x, down = x;
        up(i) += h;
        down(i) -= h;
        const VectorXd plus = f(up);
        jacobian.col(i) = (plus - f(down)) / (2.0 * h);
    }
    return jacobian;
}

TEST(TorsoObserverModel, JacobiansAgreeWithFiniteDifferencesAtRandomStates) {
    TorsoObserverModel model(TorsoObserverParams::getDefaultTorsoObserverParams());
    std::mt19937 generator(31);
    std::uniform_real_distribution<double> angle(-MathUtils::PI, MathUtils::PI);
    // Clear of pitch +-pi/2, where the kinematics divide by zero.
    std::uniform_real_distribution<double> pitch(-1.2, 1.2);
    std::uniform_real_distribution<double> rate(-6.0, 6.0);
    std::uniform_real_distribution<double> step(0.005, 0.05);
    for (int trial = 0; trial < 500; ++trial) {
        const VectorXd x = state(angle(generator), pitch(generator), angle(generator));
        const VectorXd u = Eigen::Vector3d(rate(generator), rate(generator), rate(generator));
        model.setTimeStep(step(generator));

        const MatrixXd A = model.getA(x, u);
        const MatrixXd numericalA =
            numericalJacobian([&](const VectorXd &at) { return VectorXd(model.getStatePropagation(at, u)); }, x);
        ASSERT_TRUE(A.isApprox(numericalA, 1e-6)) << "trial " << trial << "\n" << A << "\n!=\n" << numericalA;

        const MatrixXd C = model.getC(x);
        const MatrixXd numericalC =
            numericalJacobian([&](const VectorXd &at) { return VectorXd(model.getEstimatedObservation(at)); }, x);
        ASSERT_TRUE(C.isApprox(numericalC, 1e-6)) << "trial " << trial << "\n" << C << "\n!=\n" << numericalC;
    }
}

struct NonFiniteCase {
    std::string name;
    Vector3 acceleration;
    Vector3 angularVelocity;
    // What the observer must do instead: the same update with these readings
    // (a zero acceleration skips the correction), or nothing at all.
    bool nothing;
    Vector3 substituteAngularVelocity;
};

void PrintTo(const NonFiniteCase &c, std::ostream *out) {
    *out << c.name;
}

class TorsoObserverNonFinite : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(TorsoObserverNonFinite, ReadingIsSkipped) {
    const TorsoObserverParams params = TorsoObserverParams::getDefaultTorsoObserverParams();
    TorsoObserver observer(params);
    TorsoObserver reference(params);
    for (TorsoObserver *o : {&observer, &reference}) {
        o->reset(state(0.1, -0.2, 0.3), settledCovariance());
    }

    observer.update(GetParam().acceleration, GetParam().angularVelocity);
    if (!GetParam().nothing) {
        reference.update(NO_ACCELERATION, GetParam().substituteAngularVelocity);
    }

    ASSERT_TRUE(isFinite(observer));
    EXPECT_EQ(reference.getRoll(), observer.getRoll());
    EXPECT_EQ(reference.getPitch(), observer.getPitch());
    EXPECT_EQ(reference.getYaw(), observer.getYaw());
    EXPECT_EQ(reference.getCovarianceMatrix(), observer.getCovarianceMatrix());
}

INSTANTIATE_TEST_SUITE_P(
    Readings, TorsoObserverNonFinite,
    ::testing::Values(
        NonFiniteCase{"notANumberGyro", NO_ACCELERATION, Vector3(0.1, NOT_A_NUMBER, 0.0), true, Vector3()},
        NonFiniteCase{"infiniteGyro", NO_ACCELERATION, Vector3(0.0, 0.0, -INF), true, Vector3()},
        NonFiniteCase{"notANumberAccelerometer", Vector3(NOT_A_NUMBER, 0.0, 9.8), Vector3(0.2, 0.1, -0.3), false,
                      Vector3(0.2, 0.1, -0.3)},
        NonFiniteCase{"infiniteAccelerometer", Vector3(0.0, INF, 9.8), Vector3(0.2, 0.1, -0.3), false,
                      Vector3(0.2, 0.1, -0.3)},
        NonFiniteCase{"bothNotANumber", Vector3(0.0, 0.0, NOT_A_NUMBER), Vector3(NOT_A_NUMBER, 0.0, 0.0), true,
                      Vector3()}),
    [](const ::testing::TestParamInfo<NonFiniteCase> &info) { return info.param.name; });

TEST(TorsoObserver, StreamWithNonFiniteReadingsStillConverges) {
    TorsoObserver observer(TorsoObserverParams::getDefaultTorsoObserverParams());
    const Vector3 tilted = perceivedAtRest(0.25, 0.15);
    for (int cycle = 0; cycle < 150; ++cycle) {
        const Vector3 acceleration = cycle % 5 == 0 ? Vector3(NOT_A_NUMBER, 0.0, 0.0) : tilted;
        const Vector3 angularVelocity = cycle % 3 == 0 ? Vector3(0.0, INF, 0.0) : Vector3();
        observer.update(acceleration, angularVelocity);
        ASSERT_TRUE(isFinite(observer)) << "cycle " << cycle;
    }
    EXPECT_NEAR(0.25, observer.getRoll(), 1e-3);
    EXPECT_NEAR(0.15, observer.getPitch(), 1e-3);
    const Vector3 lastRate = observer.getAngularVelocity();
    EXPECT_TRUE(std::isfinite(lastRate.x) && std::isfinite(lastRate.y) && std::isfinite(lastRate.z));
}

} // namespace
} // namespace state_estimation
} // namespace modeling
