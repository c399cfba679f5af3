#ifndef MOTION_LAB_PLAYERFIGURES_H
#define MOTION_LAB_PLAYERFIGURES_H

#include <optional>
#include <vector>

#include "TrackedEstimates.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// One vision cycle's comparison for one other player: its exact position
// against the world model's player of the same uniform number, if the model
// has one. Field frame, metres.
struct PlayerSample {
    double time = 0.0;
    tesmera_lib::math::Vector2<double> robot;
    tesmera_lib::math::Vector2<double> player;
    std::optional<tesmera_lib::math::Vector2<double>> estimate;
};

// The estimate of the player numbered `id` in the list, if any.
std::optional<tesmera_lib::math::Vector2<double>> estimateOf(const std::vector<PlayerEstimate> &estimates, int id);

struct PlayerFigures {
    // Errors split at this true distance from the robot.
    static constexpr double NEAR = 5.0;

    double errorMedian;
    double errorMedianFar;
    // Of the near samples, the share the model had the player at all.
    double trackedNear;
    int nearSamples;
    int farSamples;
};
// NaN for a figure without samples.
PlayerFigures playerFigures(const std::vector<PlayerSample> &samples);

} // namespace motion_lab

#endif
