/*
 * Holds the players trial's six rounds of teammate and opponent spots, and converts a spot given
 * as distance and bearing from the robot into a field position.
 */
#include "PlayerPlan.h"

#include <cmath>

#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double DEG = MathUtils::PI / 180.0;

} // namespace

Vector2<double> PlayerSpot::position(const Pose2D &robot) const {
    const Pose2D global = tesmera_lib::math::relativeToGlobal(
        robot, Pose2D(0.0, distance * std::cos(bearing), distance * std::sin(bearing)));
    return Vector2<double>(global.translationX, global.translationY);
}

const std::vector<PlayerRound> &playerRounds() {
    // Built once on first use; callers hold references into it.
    static const std::vector<PlayerRound> rounds = {
        {{1.5, 40.0 * DEG}, {2.0, -30.0 * DEG}},  {{3.0, -50.0 * DEG}, {3.5, 20.0 * DEG}},
        {{4.5, 15.0 * DEG}, {4.0, -70.0 * DEG}},  {{2.5, 0.0}, {7.5, 30.0 * DEG}},
        {{5.5, -20.0 * DEG}, {6.0, 45.0 * DEG}},  {{7.0, 60.0 * DEG}, {8.0, -10.0 * DEG}},
    };
    return rounds;
}

} // namespace motion_lab
