#ifndef MOTION_LAB_KICKPLAN_H
#define MOTION_LAB_KICKPLAN_H

#include <string>
#include <vector>

#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// Where the kick-to-target trial puts the ball and the robot, in our field
// frame (own goal at x = -15): the kick behaviour then sends the ball to the
// opponent goal's centre.
class KickPlan {
public:
    static const tesmera_lib::math::Vector2<double> TARGET;

    struct Placement {
        std::string label;
        tesmera_lib::math::Vector2<double> ball;
        tesmera_lib::math::Pose2D robot;
        // Played on after the first kick until the ball is in the goal.
        bool toGoal = false;
    };

    // kick-around-1 to -8: the ball on the centre spot, the robot 1 to 3 m
    // away on every side of it, facing anywhere; kick-from-behind: 2 m
    // straight behind it, facing the goal; goal-from-10m: the same 10 m
    // before the goal line, played on to the goal; shot-from-2m and
    // shot-from-side: the ball 2 to 2.5 m before the goal, where the
    // standing kick shoots, the robot behind it or beside it.
    static const std::vector<Placement> &placements();
    // Throws std::invalid_argument for a label of no placement.
    static const Placement &placement(const std::string &label);
};

} // namespace motion_lab

#endif
