/*
 * Turns pose comparisons into summary figures. poseError measures one estimate against the truth,
 * percentile reduces a list of values to one rank value, and firstWithin finds when errors first
 * fall under given tolerances. localizationFigures drives the other two: it splits the samples
 * into position and heading lists, takes their median, 95th percentile and maximum, and times
 * convergence from a given start. No state is shared; every function works on its arguments alone.
 */
#include "LocalizationFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

// NaN compares unequal even to itself, so a figure must be tested with std::isnan, never with ==.
const double NOT_AVAILABLE = std::numeric_limits<double>::quiet_NaN();

} // namespace

PoseError poseError(const Pose2D &estimate, const Pose2D &truth) {
    // The heading difference is wrapped before its absolute value is taken, so estimates at 179
    // and -179 degrees differ by 2, not 358.
    return PoseError{
        std::hypot(estimate.translationX - truth.translationX, estimate.translationY - truth.translationY),
        std::fabs(MathUtils::radiansToDegrees(MathUtils::normalizeAngle(estimate.psi - truth.psi)))};
}

// The vector is taken by value, so sorting it leaves the caller's list in its order.
double percentile(std::vector<double> values, double fraction) {
    // NaN must be removed before sorting, since it breaks the ordering std::sort relies on.
    values.erase(std::remove_if(values.begin(), values.end(), [](double value) { return std::isnan(value); }),
                 values.end());
    if (values.empty()) {
        return NOT_AVAILABLE;
    }
    std::sort(values.begin(), values.end());
    // The rank runs from 0 to size-1: with 5 values and fraction 0.95 it is 3.8, so the result
    // lies 80% of the way from the 4th to the 5th smallest.
    const double rank = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // With fraction 1.0 the rank is exactly size-1; clamping above keeps the index in range, the
    // weight is then 0, and the largest value comes back.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return MathUtils::linearInterpol(values[below], values[above], rank - static_cast<double>(below));
}

std::optional<double> firstWithin(const std::vector<ErrorSample> &samples, double start, double positionTolerance,
                                  double headingToleranceDegrees) {
    for (const auto &sample : samples) {
        // Both tests are strict, so an error exactly at the tolerance does not count. Samples
        // before start are skipped, so the result is never negative, and the first match in vector
        // order is returned.
        if (sample.time >= start && sample.error.position < positionTolerance &&
            sample.error.headingDegrees < headingToleranceDegrees) {
            return sample.time - start;
        }
    }
    return std::nullopt;
}

LocalizationFigures localizationFigures(const std::vector<ErrorSample> &samples, double start) {
    std::vector<double> positions;
    std::vector<double> headings;
    for (const auto &sample : samples) {
        positions.push_back(sample.error.position);
        headings.push_back(sample.error.headingDegrees);
    }
    LocalizationFigures figures;
    figures.positionMedian = percentile(positions, 0.5);
    figures.positionP95 = percentile(positions, 0.95);
    // Fraction 1.0 lands on the last sorted value: the largest non-NaN error.
    figures.positionMax = percentile(positions, 1.0);
    figures.headingMedianDegrees = percentile(headings, 0.5);
    figures.headingP95Degrees = percentile(headings, 0.95);
    // An infinite heading tolerance makes convergence depend on position alone, as
    // CONVERGED_POSITION defines it.
    figures.convergedAfter = firstWithin(samples, start, LocalizationFigures::CONVERGED_POSITION,
                                         std::numeric_limits<double>::infinity());
    return figures;
}

} // namespace motion_lab
