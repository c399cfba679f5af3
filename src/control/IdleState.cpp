#include "control/IdleState.h"

#include "control/ControlStateMachine.h"

namespace control {

IdleState::IdleState(ControlStateMachine &machine) : MotionState(machine) {}

MotionStateType::MOTION_STATE_TYPE IdleState::getType() const {
    return MotionStateType::IDLE;
}

MotionStateTransition IdleState::onSetMovement(const std::shared_ptr<MovementRequest> &request) {
    machine.setMovementRequest(request);
    if (!request) {
        return std::nullopt;
    }
    switch (request->getMovementType()) {
    case MovementRequestType::KEYFRAME:
        return MotionStateType::KEYFRAME;
    case MovementRequestType::WALK:
    case MovementRequestType::KICK:
        // TODO(walk and kick engines): return MotionStateType::WALK and
        // MotionStateType::KICK here once those states exist (and build them
        // in ControlStateMachine::createState). Until then a walk or kick
        // request leaves the machine idle.
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void IdleState::onControlMovement() {
    control(machine.getPerception(), machine.getModeling());
}

void IdleState::control(perception::Perception &, modeling::Modeling &) {}

} // namespace control
