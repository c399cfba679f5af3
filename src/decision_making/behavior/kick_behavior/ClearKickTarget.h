#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_CLEARKICKTARGET_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_CLEARKICKTARGET_H

#include <vector>

#include "modeling/FieldDescription.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// Where to aim a far kick from away from the goal. The ball stops within
// REACH (type 0's far kick rolls 6-7 m), so only the upright opponents within
// that distance of it can block the kick: aimed at one of them, the ball
// stops at its feet, where it is hard to get back. The kick goes at the open
// goal point (OpenGoalTarget) when that line is clear of them; otherwise at
// the point REACH off in the direction nearest the goal point's whose line is
// clear, turned TURN_STEP at a time up to MAX_TURN, of two equally turned
// ones the one nearer the field's middle, none nearer a touch line than
// SIDE_MARGIN. When no direction is clear it goes at the goal point all the
// same. Field frame, metres and radians; pure.
class ClearKickTarget {
public:
    static constexpr double REACH = 8.0;
    static constexpr double TURN_STEP = 0.2617993877991494; // 15 degrees
    static constexpr double MAX_TURN = 0.7853981633974483;  // 45 degrees
    static constexpr double SIDE_MARGIN = 1.0;
    static constexpr double HALF_FIELD_WIDTH = modeling::FieldDescription::FIELD_WIDTH / 2.0;
    // m: how much less clear than a fresh choice the kept target may be.
    static constexpr double HOLD_MARGIN = 0.15;

    // opponents: positions of the upright opponents.
    static tesmera_lib::math::Vector2<double> choose(const tesmera_lib::math::Vector2<double> &ball,
                                                     const tesmera_lib::math::Vector2<double> &goalCentre,
                                                     const std::vector<tesmera_lib::math::Vector2<double>> &opponents);

    // The target of a kick under way: `previous` while its line passes the
    // upright opponents within REACH no more than HOLD_MARGIN nearer than
    // `fresh`'s does, else `fresh`. The estimates wobble from cycle to
    // cycle, and two sides about equally clear would otherwise take turns;
    // each turn moves the kick pose, and the robot never settles on it.
    static tesmera_lib::math::Vector2<double> held(const tesmera_lib::math::Vector2<double> &ball,
                                                   const tesmera_lib::math::Vector2<double> &fresh,
                                                   const tesmera_lib::math::Vector2<double> &previous,
                                                   const std::vector<tesmera_lib::math::Vector2<double>> &opponents);
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
