/*
 * Checks how the player figures pick the estimate that belongs to a player and how they split
 * tracking errors by the robot's distance to the player. The `sample` helper places the robot, the
 * true player position and an optional estimate offset sideways, so each sample's error equals
 * that offset. Near and far samples give separate medians, and samples without an estimate only
 * lower the tracked share of near samples.
 */
#include "PlayerFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using motion_lab::PlayerEstimate;
using motion_lab::PlayerSample;
using tesmera_lib::math::Vector2;

// estimateOf matches by the number, whatever the position in the list. An unknown number or an
// empty list gives an empty result.
TEST(PlayerFiguresTest, TheEstimateIsTheOneWithThePlayersNumber) {
    const std::vector<PlayerEstimate> estimates = {{3, Vector2<double>(1.0, 2.0)}, {2, Vector2<double>(5.0, 6.0)}};
    EXPECT_EQ(motion_lab::estimateOf(estimates, 2), Vector2<double>(5.0, 6.0));
    EXPECT_EQ(motion_lab::estimateOf(estimates, 3), Vector2<double>(1.0, 2.0));
    EXPECT_FALSE(motion_lab::estimateOf(estimates, 1));
    EXPECT_FALSE(motion_lab::estimateOf({}, 2));
}

// A robot at (-3, 0); a player `distance` m ahead, estimated `error` m
// beside it, or not at all.
PlayerSample sample(double distance, std::optional<double> error) {
    // The estimate differs from the player only in y, so the error distance is exactly |error|.
    PlayerSample s;
    s.robot = Vector2<double>(-3.0, 0.0);
    s.player = Vector2<double>(-3.0 + distance, 0.0);
    if (error) {
        s.estimate = Vector2<double>(-3.0 + distance, *error);
    }
    return s;
}

// Distances of 1.5, 3, 5 and 5 count as near, so exactly 5 m is still near; 6 and 8 are far. The
// near errors present are 0.1, 0.3 and 0.2, with a median of 0.2. The far median is 1.0, from its
// single estimate. Three of the four near samples have an estimate, so the tracked share is 0.75.
TEST(PlayerFiguresTest, ErrorsSplitAtFiveMetresAndMissingEstimatesOnlyLowerTheTrackedShare) {
    const auto figures = motion_lab::playerFigures({sample(1.5, 0.1), sample(3.0, 0.3), sample(5.0, std::nullopt),
                                                    sample(5.0, 0.2), sample(6.0, 1.0), sample(8.0, std::nullopt)});
    EXPECT_EQ(figures.nearSamples, 4);
    EXPECT_EQ(figures.farSamples, 2);
    EXPECT_DOUBLE_EQ(figures.errorMedian, 0.2);
    EXPECT_DOUBLE_EQ(figures.errorMedianFar, 1.0);
    EXPECT_DOUBLE_EQ(figures.trackedNear, 0.75);

    // With no near sample, the tracked share is 0 of 0 and comes out NaN. With no estimate at all,
    // both medians are NaN too.
    const auto none = motion_lab::playerFigures({sample(7.0, std::nullopt)});
    EXPECT_TRUE(std::isnan(none.errorMedian));
    EXPECT_TRUE(std::isnan(none.errorMedianFar));
    EXPECT_TRUE(std::isnan(none.trackedNear));
}

} // namespace
