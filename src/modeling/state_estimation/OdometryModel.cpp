/*
 * Scales the walk odometry by the fixed gains once per call, then moves every particle by that
 * step turned into the particle's own heading, with fresh noise on x, y and heading.
 */
#include "modeling/state_estimation/OdometryModel.h"

#include <cmath>

#include "tesmera_lib/geometry/Geometry.h"

namespace modeling {
namespace state_estimation {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

OdometryModel::OdometryModel(double sigmaX, double sigmaY, double sigmaPsi)
    : noiseX(MathUtils::getNormalRandomGenerator(0.0, sigmaX)),
      noiseY(MathUtils::getNormalRandomGenerator(0.0, sigmaY)),
      noisePsi(MathUtils::getNormalRandomGenerator(0.0, sigmaPsi)) {}

Pose2D OdometryModel::odometryModel(const Pose2D &odometry) const {
    return Pose2D(GAIN_ANGLE * odometry.psi, GAIN_X * odometry.translationX, GAIN_Y * odometry.translationY);
}

void OdometryModel::propagate(std::vector<Particle> &particles, const Pose2D &odometry) {
    const Pose2D step = odometryModel(odometry);
    for (Particle &particle : particles) {
        const Pose2D &pose = particle.getPose();
        const double c = std::cos(pose.psi);
        const double s = std::sin(pose.psi);
        // The step is rotated by the particle's heading. At psi = pi/2, c = 0 and s = 1, so a 1 m
        // forward odometry (0.7 m after GAIN_X) adds 0.7 to y and nothing to x.
        const double x = pose.translationX + step.translationX * c - step.translationY * s + noiseX();
        const double y = pose.translationY + step.translationX * s + step.translationY * c + noiseY();
        const double psi = tesmera_lib::geometry::normalizeAngle(pose.psi + step.psi + noisePsi());
        particle.setPose(Pose2D(psi, x, y));
    }
}

} // namespace state_estimation
} // namespace modeling
