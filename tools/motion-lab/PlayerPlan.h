#ifndef MOTION_LAB_PLAYERPLAN_H
#define MOTION_LAB_PLAYERPLAN_H

#include <vector>

#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// Where the players trial's trainer puts the standing teammate and
// opponent, round by round, relative to the measuring robot: from 1.5 to
// 8 m, on both sides, never in line with each other (a nearer player would
// hide the other). Metres; bearings in radians, left positive, from the
// robot's heading.
struct PlayerSpot {
    double distance;
    double bearing;

    tesmera_lib::math::Vector2<double> position(const tesmera_lib::math::Pose2D &robot) const;
};

struct PlayerRound {
    PlayerSpot teammate;
    PlayerSpot opponent;
};

const std::vector<PlayerRound> &playerRounds();

// Seconds per round, the first of which the errors do not count: the players
// land, and the model notices one the trainer has carried off only once it
// sees it again. A player set down again takes another settling time.
constexpr double PLAYER_ROUND_SECONDS = 8.0;
constexpr double PLAYER_SETTLE_SECONDS = 2.0;

} // namespace motion_lab

#endif
