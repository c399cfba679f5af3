/*
 * Holds the torso observer's tuning. The constructor copies each argument into the field of the
 * same name, and the default factory fills the fields with the agent's fixed values.
 */
#include "modeling/state_estimation/TorsoObserverParams.h"

namespace modeling {
namespace state_estimation {

TorsoObserverParams::TorsoObserverParams(const tesmera_lib::math::Vector3<double> &accelerometerNoise,
                                         double gyroNoise, double minAccelerationNorm, double maxAccelerationNorm,
                                         double samplePeriod)
    : accelerometerNoise(accelerometerNoise), gyroNoise(gyroNoise), minAccelerationNorm(minAccelerationNorm),
      maxAccelerationNorm(maxAccelerationNorm), samplePeriod(samplePeriod) {}

TorsoObserverParams TorsoObserverParams::getDefaultTorsoObserverParams() {
    // The arguments are, in order: the accelerometer variances, the gyro variance, the lower and
    // then the upper norm bound, and the step.
    return TorsoObserverParams(tesmera_lib::math::Vector3<double>(1.0369, 0.9841, 1.7823), 0.02, 0.6, 1.4, 0.02);
}

} // namespace state_estimation
} // namespace modeling
