/*
 * Defines the string names of keyframe motions and a list of all of them. The stored text can
 * differ from the constant's name: INIT holds "getReady", HOCKEY holds "goalieHockey", and
 * STAND_UP_FROM_BACK holds "standUpFromBackOptimization".
 */
#include "control/keyframe/KeyframeType.h"

namespace control {
namespace keyframe {

const std::string KeyframeType::TEST = "test";
const std::string KeyframeType::INIT = "getReady";
const std::string KeyframeType::STAND_UP_FROM_BACK = "standUpFromBackOptimization";
const std::string KeyframeType::STAND_UP_FROM_FRONT = "standUpFromFront";
const std::string KeyframeType::MOVE_ARM_TO_FALL_BACK = "moveArmToFallBack";
const std::string KeyframeType::KICK_RIGHT_LEG = "kickRightLeg";
const std::string KeyframeType::KICK_LEFT_LEG = "kickLeftLeg";
const std::string KeyframeType::KICK_RIGHT_LEG_STANDING = "kickRightLegStanding";
const std::string KeyframeType::KICK_LEFT_LEG_STANDING = "kickLeftLegStanding";
const std::string KeyframeType::CATCH_RIGHT = "catchRight";
const std::string KeyframeType::CATCH_LEFT = "catchLeft";
const std::string KeyframeType::HOCKEY = "goalieHockey";
const std::string KeyframeType::FALL_BACK = "fallBack";
const std::string KeyframeType::FALL_FRONT = "fallFront";
const std::string KeyframeType::FALL_RIGHT_SIDE = "fallRightSide";

const std::vector<std::string>& KeyframeType::getAll() {
    // Built on first use, after the constants above exist.
    static const std::vector<std::string> all = {
        TEST, INIT, STAND_UP_FROM_BACK, STAND_UP_FROM_FRONT, MOVE_ARM_TO_FALL_BACK,
        KICK_RIGHT_LEG, KICK_LEFT_LEG, KICK_RIGHT_LEG_STANDING, KICK_LEFT_LEG_STANDING, CATCH_RIGHT, CATCH_LEFT, HOCKEY,
        FALL_BACK, FALL_FRONT, FALL_RIGHT_SIDE};
    // Every call returns the same static list, holding the fifteen names in the order written, so
    // callers may keep the reference.
    return all;
}

} // namespace keyframe
} // namespace control
