#ifndef MODELING_CLOSESTTOBALLHEURISTIC_H
#define MODELING_CLOSESTTOBALLHEURISTIC_H

#include "tesmera_lib/math/Vector2.h"

namespace modeling {

// How much farther than its distance a player counts when the team ranks who
// goes for the ball, in metres (field frame, our goal at x = -15). One of 0, 1,
// 1.5, 2.5, 1000, 1001, 1001.5, 1002.5:
// - the goalkeeper is kept out (1000) unless the ball is in our penalty area;
// - a fallen player more than FALLEN_REACH from the ball counts 1.5 instead of
//   0 (1001.5 instead of 1000): it must get up first;
// - +1 for a player on the wrong side of the ball: ahead of it (larger x) when
//   the ball is in the goals' corridor |y| <= 1.05; in our third, farther from
//   our corner on the ball's side than the ball is; in their third, nearer to
//   their corner than the ball is. Elsewhere no position term.
struct ClosestToBallHeuristic {
    static constexpr double GOALIE_PENALTY = 1000.0;
    static constexpr double FALLEN_PENALTY = 1.5;
    static constexpr double WRONG_SIDE_PENALTY = 1.0;
    // A fallen player this near the ball (m) may still play it.
    static constexpr double FALLEN_REACH = 0.65;

    // distance: the player's distance to the ball (m); player and ball: (x, y)
    // in metres.
    static double penalty(bool isGoalie, bool isFallen, double distance, const tesmera_lib::math::Vector2<double> &player,
                          const tesmera_lib::math::Vector2<double> &ball);

    // Inside our penalty area, its lines included (and behind it, in our goal).
    static bool isInOurPenaltyArea(const tesmera_lib::math::Vector2<double> &point);
};

} // namespace modeling

#endif
