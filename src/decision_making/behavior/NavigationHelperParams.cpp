/*
 * Maps a walk mode to one of NavigationParams' static sets and converts that set into
 * NavigationHelperParams. namedSet covers motion control's modes plus the extra codes defined
 * here. navigationSetOf replaces unknown modes and sets that cannot move with the normal set.
 * getDefaultParams copies the chosen set and converts its angular speed from degrees to radians
 * per second.
 */
#include "decision_making/behavior/NavigationHelperParams.h"

#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using representations::NavigationParams;

namespace {

// The walk modes decision making names beyond those of motion control.
constexpr int CONDUCT_TURN = 7;
constexpr int TURN_CONDUCT = 8;
constexpr int TURN_SPRINT = 9;
constexpr int CONDUCT_SPRINT = 11;
constexpr int SPRINT_CONDUCT = 12;

// Any code not listed returns null, which navigationSetOf turns into the normal set.
const NavigationParams *namedSet(int mode) {
    switch (mode) {
    case control::WalkMode::NORMAL:
        return &NavigationParams::normalParams;
    case control::WalkMode::PRECISE:
        return &NavigationParams::preciseParams;
    case control::WalkMode::CONDUCT:
        return &NavigationParams::conductParams;
    case control::WalkMode::TURN:
        return &NavigationParams::turnParams;
    case control::WalkMode::SPRINT:
        return &NavigationParams::sprintParams;
    case control::WalkMode::CIRCLE:
        return &NavigationParams::circleParams;
    case CONDUCT_TURN:
        return &NavigationParams::conductTurnParams;
    case TURN_CONDUCT:
        return &NavigationParams::turnConductParams;
    case TURN_SPRINT:
        return &NavigationParams::turnSprintParams;
    case CONDUCT_SPRINT:
        return &NavigationParams::conductSprintParams;
    case SPRINT_CONDUCT:
        return &NavigationParams::sprintConductParams;
    default:
        return nullptr;
    }
}

// A set counts as usable only when both its forward speed and its turn rate are positive. Backward
// and side speeds are not checked.
bool canMove(const NavigationParams &set) {
    return set.max_forward_speed > 0.0 && set.max_angular_speed > 0.0;
}

} // namespace

const NavigationParams &NavigationHelperParams::navigationSetOf(control::WalkMode mode) {
    const NavigationParams *set = namedSet(mode);
    return set != nullptr && canMove(*set) ? *set : NavigationParams::normalParams;
}

NavigationHelperParams NavigationHelperParams::getDefaultParams(control::WalkMode mode) {
    const NavigationParams &set = navigationSetOf(mode);
    // For example, a max_angular_speed of 90 becomes π/2 rad/s.
    return NavigationHelperParams{set.max_forward_speed, set.max_backward_speed, set.max_side_speed,
                                  tesmera_lib::math::MathUtils::degreesToRadians(set.max_angular_speed),
                                  set.angle_bandwidth};
}

} // namespace behavior
} // namespace decision_making
