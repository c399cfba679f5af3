/*
 * Reduces per-cycle player comparisons to figures split at a true distance from the robot.
 * playerFigures sorts each sample into near or far and counts it; only when the model had an
 * estimate does it store the estimate's distance from the exact position. The medians come from
 * percentile, and estimateOf picks the estimate matching a uniform number from a model's list.
 */
#include "PlayerFigures.h"

#include <limits>

#include "LocalizationFigures.h"

namespace motion_lab {

using tesmera_lib::math::Vector2;

std::optional<Vector2<double>> estimateOf(const std::vector<PlayerEstimate> &estimates, int id) {
    for (const auto &estimate : estimates) {
        // If the list repeats an id, the first entry wins.
        if (estimate.id == id) {
            return estimate.position;
        }
    }
    return std::nullopt;
}

PlayerFigures playerFigures(const std::vector<PlayerSample> &samples) {
    std::vector<double> near;
    std::vector<double> far;
    int nearSamples = 0;
    int farSamples = 0;
    for (const auto &sample : samples) {
        // A player exactly 5 m away counts as near.
        const bool isNear = (sample.player - sample.robot).abs() <= PlayerFigures::NEAR;
        (isNear ? nearSamples : farSamples) += 1;
        if (sample.estimate) {
            (isNear ? near : far).push_back((*sample.estimate - sample.player).abs());
        }
    }
    PlayerFigures figures;
    figures.errorMedian = percentile(near, 0.5);
    figures.errorMedianFar = percentile(far, 0.5);
    // Counts samples without an estimate too: 8 estimates in 10 near cycles gives 0.8.
    figures.trackedNear = nearSamples > 0 ? static_cast<double>(near.size()) / nearSamples
                                          : std::numeric_limits<double>::quiet_NaN();
    figures.nearSamples = nearSamples;
    figures.farSamples = farSamples;
    return figures;
}

} // namespace motion_lab
