#ifndef MOTION_LAB_LOCALIZATIONFIGURES_H
#define MOTION_LAB_LOCALIZATIONFIGURES_H

#include <optional>
#include <vector>

#include "tesmera_lib/math/Pose2D.h"

namespace motion_lab {

// How far the self model's pose lies from the true one: metres in the
// plane, and the heading difference in degrees the short way round (0 to
// 180). Both poses in the same frame.
struct PoseError {
    double position;
    double headingDegrees;
};
PoseError poseError(const tesmera_lib::math::Pose2D &estimate, const tesmera_lib::math::Pose2D &truth);

// One comparison, at server time `time` (s).
struct ErrorSample {
    double time;
    PoseError error;
};

// The value below which `fraction` (0 to 1) of the values lie, interpolated
// linearly between neighbouring ranks; NaN values are left out, and none
// left gives NaN.
double percentile(std::vector<double> values, double fraction);

// Seconds from `start` to the first sample whose errors are both within
// the tolerances; empty when none is.
std::optional<double> firstWithin(const std::vector<ErrorSample> &samples, double start, double positionTolerance,
                                  double headingToleranceDegrees);

// The figures of one localisation run; NaN where there were no samples.
struct LocalizationFigures {
    // Below this position error the estimate counts as converged.
    static constexpr double CONVERGED_POSITION = 0.5;

    double positionMedian;
    double positionP95;
    double positionMax;
    double headingMedianDegrees;
    double headingP95Degrees;
    // From `start` until the position error first fell below
    // CONVERGED_POSITION; empty if it never did.
    std::optional<double> convergedAfter;
};
LocalizationFigures localizationFigures(const std::vector<ErrorSample> &samples, double start);

} // namespace motion_lab

#endif
