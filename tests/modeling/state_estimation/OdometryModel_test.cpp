/*
 * Checks that propagate moves each particle by the scaled odometry step. The step is given in the
 * robot frame and turned into the field by the heading held before the step, and noise is then
 * added. The first test uses zero noise, so every result can be worked out by hand. The second
 * gives zero odometry with noise and compares the sample mean and spread of 4000 particles with
 * the constructor's sigmas.
 */
#include "modeling/state_estimation/OdometryModel.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

using modeling::state_estimation::OdometryModel;
using modeling::state_estimation::Particle;
using tesmera_lib::math::Pose2D;

namespace {

const double PI = 3.141592653589793;

} // namespace

TEST(OdometryModelTest, MovesByTheScaledOdometryTurnedByTheHeadingBeforeTheTurn) {
    struct Case {
        const char *name;
        Pose2D start;
        Pose2D odometry; // (dpsi, dx, dy) in the robot frame
        Pose2D expected;
    };
    // Worked "facing +y" case: the scaled step is dx = 0.07, dy = 0.18, dpsi = 0.385. Turned by
    // the old heading pi/2 it becomes (-0.18, 0.07) in the field, which gives (0.82, 2.07) and
    // heading pi/2 + 0.385. In "turn past pi", 3.0 + 0.385 = 3.385 > pi wraps down by 2 pi.
    const std::vector<Case> cases = {
        {"forward along +x", Pose2D(0, 1, 2), Pose2D(0, 1, 0), Pose2D(0, 1.7, 2)},
        {"sideways only", Pose2D(0, 0, 0), Pose2D(0, 0, 1), Pose2D(0, 0, 0.9)},
        // Facing +y: forward moves along +y, a step to the left along -x.
        {"facing +y", Pose2D(PI / 2, 1, 2), Pose2D(0.5, 0.1, 0.2), Pose2D(PI / 2 + 0.385, 1 - 0.18, 2 + 0.07)},
        {"facing -x", Pose2D(PI, 0, 0), Pose2D(0, 1, 0), Pose2D(PI, -0.7, 0)},
        // The heading wraps past pi.
        {"turn past pi", Pose2D(3.0, 0, 0), Pose2D(0.5, 0, 0), Pose2D(3.385 - 2 * PI, 0, 0)},
    };
    // With all sigmas zero, propagate adds no noise, so the cases can be checked to 1e-12.
    OdometryModel model(0.0, 0.0, 0.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Particle> particles(1, Particle(c.start));
        model.propagate(particles, c.odometry);
        const Pose2D &moved = particles[0].getPose();
        EXPECT_NEAR(moved.translationX, c.expected.translationX, 1e-12);
        EXPECT_NEAR(moved.translationY, c.expected.translationY, 1e-12);
        EXPECT_NEAR(moved.psi, c.expected.psi, 1e-12);
    }
    // odometryModel scales each axis: x by 0.7, y by 0.9 and psi by 0.77, the factors the cases
    // above rely on.
    const Pose2D scaled = model.odometryModel(Pose2D(1, 1, 1));
    EXPECT_DOUBLE_EQ(scaled.translationX, 0.7);
    EXPECT_DOUBLE_EQ(scaled.translationY, 0.9);
    EXPECT_DOUBLE_EQ(scaled.psi, 0.77);
}

TEST(OdometryModelTest, ZeroOdometryStillSpreadsTheParticlesByTheNoise) {
    const double sigmaX = 0.01, sigmaY = 0.02, sigmaPsi = 0.005;
    OdometryModel model(sigmaX, sigmaY, sigmaPsi);
    const Pose2D start(0.3, 4, -2);
    // All 4000 particles start at one pose and the odometry is zero, so any later difference comes
    // from noise alone.
    std::vector<Particle> particles(4000, Particle(start));
    model.propagate(particles, Pose2D());

    double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
    for (const Particle &p : particles) {
        const double d[3] = {p.getPose().translationX - start.translationX,
                             p.getPose().translationY - start.translationY, p.getPose().psi - start.psi};
        for (int k = 0; k < 3; ++k) {
            sum[k] += d[k];
            squares[k] += d[k] * d[k];
        }
    }
    const double sigmas[3] = {sigmaX, sigmaY, sigmaPsi};
    const double n = static_cast<double>(particles.size());
    for (int k = 0; k < 3; ++k) {
        const double mean = sum[k] / n;
        const double spread = std::sqrt(squares[k] / n - mean * mean);
        // The mean may stray by five standard errors, 5 * sigma / sqrt(4000) ≈ 0.079 sigma, and
        // the spread must lie within 10 percent of sigma.
        EXPECT_NEAR(mean, 0.0, 5 * sigmas[k] / std::sqrt(n)) << "axis " << k;
        EXPECT_NEAR(spread, sigmas[k], 0.1 * sigmas[k]) << "axis " << k;
    }
}
