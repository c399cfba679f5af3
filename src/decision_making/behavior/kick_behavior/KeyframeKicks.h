#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICKS_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICKS_H

#include "decision_making/behavior/kick_behavior/KeyframeKick.h"
#include "representations/RobotType.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The kicks of the repertoire, each on a left-leg page the player ships.
// Placements put the ball ahead of the robot (0.10 m for the standing kick
// and for type 0's far kick, 0.14 m for the far kick of types 2 and 4) and
// 0.05 m to the kicking foot's side, turned round the ball by the direction
// the ball leaves the foot, measured in the motion lab's kick trial
// (docs/motion.md), so that the ball goes toward the target. That trial kicks from 0.18 m ahead standing still; a
// robot that walked in stops short of its pose and still leans from the
// walk, and the foot met the ball best from these, measured in the
// kick-to-target trial (docs/kicking.md).
struct KickPlacement {
    // Robot relative to the ball, robot facing the kick direction, m.
    // Type 0's far kick: from farther off its foot met a ball that the
    // walk-in left a few centimetres long and sent it 1.5 m.
    static const tesmera_lib::math::Vector2<double> FAR_KICK_BEHIND_BALL;
    // The far kick of types 2 and 4, which kick short from nearer.
    static const tesmera_lib::math::Vector2<double> OTHER_TYPES_FAR_KICK_BEHIND_BALL;
    static const tesmera_lib::math::Vector2<double> STANDING_KICK_BEHIND_BALL;
    // How far right of the robot's heading the ball leaves, rad.
    static const double FAR_KICK_DEVIATION;
    static const double STANDING_KICK_DEVIATION;

    static const tesmera_lib::math::Vector2<double> &farKickBehindBall(representations::RobotType::ROBOT_TYPE type);
};

// The far kick ("kickLeftLeg", about 7.4 m; the robot falls after it).
class BestKick : public KeyframeKick {
public:
    explicit BestKick(representations::RobotType::ROBOT_TYPE type = representations::RobotType::TYPE_0);
};

class LongDistanceKick : public KeyframeKick {
public:
    explicit LongDistanceKick(representations::RobotType::ROBOT_TYPE type = representations::RobotType::TYPE_0);
};

// No page reaches 20 m: the farthest one the player has.
class LongDistance20mKick : public KeyframeKick {
public:
    explicit LongDistance20mKick(representations::RobotType::ROBOT_TYPE type = representations::RobotType::TYPE_0);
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
