#ifndef MODELING_STATE_ESTIMATION_ODOMETRYMODEL_H
#define MODELING_STATE_ESTIMATION_ODOMETRYMODEL_H

#include <vector>

#include "modeling/state_estimation/Particle.h"
#include "tesmera_lib/math/MathUtils.h"
#include "tesmera_lib/math/Pose2D.h"

namespace modeling {
namespace state_estimation {

// Moves particles by the walk's odometry, scaled by fixed gains, plus normal
// noise drawn from the shared random engine. The noise is added on every
// call, a zero odometry included, so the cloud keeps spreading while the
// robot sees nothing.
class OdometryModel {
public:
    // The walk odometry is trusted for 70 % of its forward, 90 % of its
    // sideways and 77 % of its turning motion.
    static constexpr double GAIN_X = 0.7;
    static constexpr double GAIN_Y = 0.9;
    static constexpr double GAIN_ANGLE = 0.77;

    // Standard deviations of the noise added per call: x and y in metres,
    // heading in radians (0 for none).
    OdometryModel(double sigmaX, double sigmaY, double sigmaPsi);

    // The odometry with the gains applied, no noise: (GAIN_X dx, GAIN_Y dy, GAIN_ANGLE dpsi).
    tesmera_lib::math::Pose2D odometryModel(const tesmera_lib::math::Pose2D &odometry) const;

    // odometry is the walk's displacement in the robot frame since the last
    // call. Each particle moves by it turned by the particle's heading before
    // the move; the heading is wrapped into [-pi, pi]. Draws x, y, psi noise
    // per particle, in that order.
    void propagate(std::vector<Particle> &particles, const tesmera_lib::math::Pose2D &odometry);

private:
    tesmera_lib::math::NormalRandomGenerator noiseX;
    tesmera_lib::math::NormalRandomGenerator noiseY;
    tesmera_lib::math::NormalRandomGenerator noisePsi;
};

} // namespace state_estimation
} // namespace modeling

#endif
