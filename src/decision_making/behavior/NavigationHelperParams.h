#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPERPARAMS_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPERPARAMS_H

#include "control/WalkMode.h"
#include "representations/NavigationParams.h"

namespace decision_making {
namespace behavior {

// The limits navigation saturates its walk commands with: speeds in m/s, the
// turn rate in rad/s, the heading controller's gain in 1/s.
struct NavigationHelperParams {
    double maxForwardSpeed = 0.0;
    double maxBackwardSpeed = 0.0;
    double maxSideSpeed = 0.0;
    double maxAngularSpeed = 0.0;
    double angleBandwidth = 0.0;

    // The limits of the walk mode's navigation set (the file's turn rate is
    // in degrees per second).
    static NavigationHelperParams getDefaultParams(control::WalkMode mode);

    // The navigation set a walk mode names. A mode that names none (2, 10,
    // 13 and above) and a set that cannot move the robot (the "precise" set,
    // which has no file, or any set left at zero) give the "normal" set: a
    // zero limit would freeze the player.
    static const representations::NavigationParams &navigationSetOf(control::WalkMode mode);
};

} // namespace behavior
} // namespace decision_making

#endif
