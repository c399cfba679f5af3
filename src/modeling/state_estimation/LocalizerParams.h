#ifndef MODELING_STATE_ESTIMATION_LOCALIZERPARAMS_H
#define MODELING_STATE_ESTIMATION_LOCALIZERPARAMS_H

namespace modeling {
namespace state_estimation {

// The particle filter's noise model.
struct LocalizerParams {
    // Standard deviations of a seen landmark's distance (m) and bearing (rad).
    double distanceStdDev = 0.31;
    double angleStdDev = 0.030543261909900768; // 1.75 degrees
    // Standard deviations of the random displacement added to every
    // particle each cycle (m, m, rad), so the cloud keeps spreading while
    // nothing is seen.
    double odometryNoiseX = 0.01;
    double odometryNoiseY = 0.01;
    double odometryNoiseAngle = 0.005;

    static LocalizerParams getDefaultLocalizerParams() { return LocalizerParams(); }
};

} // namespace state_estimation
} // namespace modeling

#endif
