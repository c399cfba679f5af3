#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_OPENGOALTARGET_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_OPENGOALTARGET_H

#include <vector>

#include "modeling/FieldDescription.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// Where in the opponent goal to aim a shot. A keeper standing on the line
// from the ball to the goal's centre stops a shot at the centre, so the shot
// goes to the point of the goal mouth whose line from the ball passes
// farthest from the upright opponents between ball and goal. Lines that pass
// CLEAR_DISTANCE or more from all of them count as equally good, and of
// those the one nearest the centre wins (a kick strays a few degrees).
// Field frame, metres; pure.
class OpenGoalTarget {
public:
    static constexpr double GOAL_HALF_WIDTH = modeling::FieldDescription::GOAL_AREA_WIDTH / 2.0;
    // No aim nearer a post than this.
    static constexpr double POST_MARGIN = 0.35;
    // Between two points tried along the goal line.
    static constexpr double POINT_SPACING = 0.175;
    static constexpr double CLEAR_DISTANCE = 0.5;

    // opponents: positions of the upright opponents; ones behind the ball or
    // behind the goal line do not block.
    static tesmera_lib::math::Vector2<double> choose(const tesmera_lib::math::Vector2<double> &ball,
                                                     const tesmera_lib::math::Vector2<double> &goalCentre,
                                                     const std::vector<tesmera_lib::math::Vector2<double>> &opponents);

    // How far the line from ball to target passes from the nearest opponent
    // between them, at most CLEAR_DISTANCE.
    static double clearance(const tesmera_lib::math::Vector2<double> &ball,
                            const tesmera_lib::math::Vector2<double> &target,
                            const std::vector<tesmera_lib::math::Vector2<double>> &opponents);
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
