#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICKS_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICKS_H

#include "decision_making/behavior/kick_behavior/KeyframeKick.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The kicks of the repertoire, each on a left-leg page the player ships.
// Placements put the ball ahead of the robot (0.14 m for the far kick,
// 0.10 m for the standing kick) and 0.05 m to the kicking foot's side,
// turned round the ball by the direction the ball leaves the foot, measured
// in the motion lab's kick trial (docs/motion.md), so that the ball goes
// toward the target. That trial kicks from 0.18 m ahead standing still; a
// robot that walked in stops short of its pose and still leans from the
// walk, and the foot met the ball best from these, measured in the
// kick-to-target trial (docs/kicking.md).
struct KickPlacement {
    // Robot relative to the ball, robot facing the kick direction, m.
    static const tesmera_lib::math::Vector2<double> FAR_KICK_BEHIND_BALL;
    static const tesmera_lib::math::Vector2<double> STANDING_KICK_BEHIND_BALL;
    // How far right of the robot's heading the ball leaves, rad.
    static const double FAR_KICK_DEVIATION;
    static const double STANDING_KICK_DEVIATION;
};

// The far kick ("kickLeftLeg", about 7.4 m; the robot falls after it).
class BestKick : public KeyframeKick {
public:
    BestKick();
};

class LongDistanceKick : public KeyframeKick {
public:
    LongDistanceKick();
};

// No page reaches 20 m: the farthest one the player has.
class LongDistance20mKick : public KeyframeKick {
public:
    LongDistance20mKick();
};

// The standing kick ("kickLeftLegStanding", about 3.4 m, the robot stays up).
class ShortDistanceKick : public KeyframeKick {
public:
    ShortDistanceKick();
};

class ShortDistance5mKick : public KeyframeKick {
public:
    ShortDistance5mKick();
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
