#ifndef CONTROL_CONTROL_H
#define CONTROL_CONTROL_H

#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Pose2D.h"

namespace perception {
class Perception;
}
namespace decision_making {
class DecisionMaking;
}

namespace control {

// The motion subsystem's single entry point: once per cycle it turns the
// decision stage's requests into 22 joint velocity commands.
class Control {
public:
    virtual ~Control() = default;

    virtual void control(perception::Perception & /*perception*/, decision_making::DecisionMaking & /*decisionMaking*/) {}
    virtual tesmera_lib::math::Pose2D getWalkOdometry() = 0;
    virtual representations::NaoJoints &getJointsCommands() = 0;
};

} // namespace control

#endif
