#ifndef MODELING_STATE_ESTIMATION_TORSOOBSERVERPARAMS_H
#define MODELING_STATE_ESTIMATION_TORSOOBSERVERPARAMS_H

#include "tesmera_lib/math/Vector3.h"

namespace modeling {
namespace state_estimation {

// Tuning of the torso orientation observer. Axes are the observer's torso
// frame: x forward, y left, z up.
struct TorsoObserverParams {
    // Variance of each accelerometer axis, (m/s^2)^2.
    tesmera_lib::math::Vector3<double> accelerometerNoise;
    // Variance of each gyroscope axis, (rad/s)^2.
    double gyroNoise;
    // A reading is taken as the direction of gravity only while its norm
    // lies in [min, max]. The bounds are multiples of g, not m/s^2: the
    // window says how far the torso's own acceleration may bend the reading
    // away from 1 g, and a window stated in m/s^2 around 1 (as it once was)
    // shut out every reading of a robot at rest.
    double minAccelerationNorm;
    double maxAccelerationNorm;
    // Prediction step (s) when the elapsed time is not known: one agent cycle.
    double samplePeriod;

    TorsoObserverParams(const tesmera_lib::math::Vector3<double> &accelerometerNoise, double gyroNoise,
                        double minAccelerationNorm, double maxAccelerationNorm, double samplePeriod);

    // The agent's tuning: noise (1.0369, 0.9841, 1.7823) (m/s^2)^2 and
    // 0.02 (rad/s)^2, window 0.6 g ... 1.4 g, step 0.02 s.
    static TorsoObserverParams getDefaultTorsoObserverParams();
};

} // namespace state_estimation
} // namespace modeling

#endif
