#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_RELATIVEWITHTARGETEXPECTEDPOSECALCULATOR_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_RELATIVEWITHTARGETEXPECTEDPOSECALCULATOR_H

#include "decision_making/behavior/kick_behavior/DataToFindExpectedPosition.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The pose to kick from, relative to the ball: the kick's placement turned
// to the direction from the ball to the target; the heading is absolute
// (field frame, rad). A target on the ball gives the +x direction.
class RelativeWithTargetExpectedPoseCalculator {
public:
    static tesmera_lib::math::Pose2D calculateExpectedPosition(const DataToFindExpectedPosition &data);
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
