#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_DATATOFINDEXPECTEDPOSITION_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_DATATOFINDEXPECTEDPOSITION_H

#include "decision_making/behavior/kick_behavior/KickParameters.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// What the kick pose is worked out from: ball and target (field frame) and
// the kick's placement.
struct DataToFindExpectedPosition {
    tesmera_lib::math::Pose2D ball;
    tesmera_lib::math::Pose2D target;
    KickParameters kickParameters;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
