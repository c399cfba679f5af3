// The spots of the players trial: each player must be where the scanning
// robot can see it, apart from the other and from the robot.
#include "PlayerPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BallPlan.h"
#include "HeadScan.h"
#include "TrialSetup.h"

namespace {

using motion_lab::PlayerSpot;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double DEG = M_PI / 180.0;

TEST(PlayerPlanTest, PlacesRelativeToTheRobot) {
    const PlayerSpot spot{4.0, -90 * DEG};
    const Vector2<double> position = spot.position(Pose2D(M_PI, 2.0, -1.0));
    EXPECT_NEAR(position.x, 2.0, 1e-12);
    EXPECT_NEAR(position.y, 3.0, 1e-12) << "the right of a robot facing -x is +y";
}

TEST(PlayerPlanTest, SpotsReachFromNearToEightMetresForBothPlayers) {
    double nearestTeammate = 100.0, farthestTeammate = 0.0, nearestOpponent = 100.0, farthestOpponent = 0.0;
    for (const auto &round : motion_lab::playerRounds()) {
        nearestTeammate = std::min(nearestTeammate, round.teammate.distance);
        farthestTeammate = std::max(farthestTeammate, round.teammate.distance);
        nearestOpponent = std::min(nearestOpponent, round.opponent.distance);
        farthestOpponent = std::max(farthestOpponent, round.opponent.distance);
    }
    EXPECT_LE(nearestTeammate, 2.0);
    EXPECT_LE(nearestOpponent, 2.0);
    EXPECT_GT(farthestTeammate, 5.0) << "the far figure needs far spots";
    EXPECT_GE(farthestOpponent, 8.0);
}

// Standing at the lab's usual start: on the field, in the scan's sight
// (its +-90 degrees and half the camera's view), at least a metre from
// the robot and from each other, and never one behind the other.
TEST(PlayerPlanTest, BothPlayersAreInSightApartAndOnTheField) {
    using motion_lab::TrialSetup;
    const Pose2D robot(0.0, TrialSetup::START_X, TrialSetup::START_Y);
    const double sight = motion_lab::HeadScan::DEFAULT_AMPLITUDE + motion_lab::HALF_VIEW - 10 * DEG;
    for (const auto &round : motion_lab::playerRounds()) {
        for (const PlayerSpot &spot : {round.teammate, round.opponent}) {
            EXPECT_GE(spot.distance, 1.0);
            EXPECT_LT(std::fabs(spot.bearing), sight);
            const Vector2<double> position = spot.position(robot);
            EXPECT_LT(std::fabs(position.x), 14.0);
            EXPECT_LT(std::fabs(position.y), 9.0);
        }
        EXPECT_GE((round.teammate.position(robot) - round.opponent.position(robot)).abs(), 1.0);
        EXPECT_GE(std::fabs(round.teammate.bearing - round.opponent.bearing), 20 * DEG)
            << round.teammate.distance << " m and " << round.opponent.distance << " m";
    }
}

} // namespace
