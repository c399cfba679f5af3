/*
 * Sets the placement constants of the keyframe kicks and binds each kick class to a keyframe page
 * and a placement. The far kicks play KICK_LEFT_LEG with a placement chosen by robot type. The two
 * short ones play KICK_LEFT_LEG_STANDING with the single standing placement. Each placement comes
 * from KickParameters::rotated, given a behind-ball offset and a deviation angle.
 */
#include "decision_making/behavior/kick_behavior/KeyframeKicks.h"

#include "control/keyframe/KeyframeType.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

using control::keyframe::KeyframeType;
using representations::RobotType;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Vector2;

const Vector2<double> KickPlacement::FAR_KICK_BEHIND_BALL(-0.10, -0.05);
const Vector2<double> KickPlacement::OTHER_TYPES_FAR_KICK_BEHIND_BALL(-0.14, -0.05);
const Vector2<double> KickPlacement::STANDING_KICK_BEHIND_BALL(-0.10, -0.05);
// 9 degrees is about 0.157 rad; the standing kick's 1.9 degrees is about 0.033 rad.
const double KickPlacement::FAR_KICK_DEVIATION = MathUtils::degreesToRadians(9.0);
const double KickPlacement::STANDING_KICK_DEVIATION = MathUtils::degreesToRadians(1.9);

const Vector2<double> &KickPlacement::farKickBehindBall(RobotType::ROBOT_TYPE type) {
    // TYPE_0 uses its own offset; every other type shares one that lies 0.04 m further along
    // negative x.
    return type == RobotType::TYPE_0 ? FAR_KICK_BEHIND_BALL : OTHER_TYPES_FAR_KICK_BEHIND_BALL;
}

namespace {

KickParameters farKickPlacement(RobotType::ROBOT_TYPE type) {
    // Returned by value, so each kick gets its own KickParameters.
    return KickParameters::rotated(KickPlacement::farKickBehindBall(type), KickPlacement::FAR_KICK_DEVIATION);
}

KickParameters standingKickPlacement() {
    return KickParameters::rotated(KickPlacement::STANDING_KICK_BEHIND_BALL, KickPlacement::STANDING_KICK_DEVIATION);
}

} // namespace

// BestKick, LongDistanceKick and LongDistance20mKick are built identically: the same page and the
// same placement chosen by type.
BestKick::BestKick(RobotType::ROBOT_TYPE type) : KeyframeKick(KeyframeType::KICK_LEFT_LEG, farKickPlacement(type)) {}

LongDistanceKick::LongDistanceKick(RobotType::ROBOT_TYPE type)
    : KeyframeKick(KeyframeType::KICK_LEFT_LEG, farKickPlacement(type)) {}

LongDistance20mKick::LongDistance20mKick(RobotType::ROBOT_TYPE type)
    : KeyframeKick(KeyframeType::KICK_LEFT_LEG, farKickPlacement(type)) {}

ShortDistanceKick::ShortDistanceKick() : KeyframeKick(KeyframeType::KICK_LEFT_LEG_STANDING, standingKickPlacement()) {}

ShortDistance5mKick::ShortDistance5mKick()
    : KeyframeKick(KeyframeType::KICK_LEFT_LEG_STANDING, standingKickPlacement()) {}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
