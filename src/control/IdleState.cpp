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
    case MovementRequestType::WALK:
        return MotionStateType::WALK;
    case MovementRequestType::KICK:
        return MotionStateType::KICK;
    case MovementRequestType::KEYFRAME:
        return MotionStateType::KEYFRAME;
    default:
        return std::nullopt;
    }
}

void IdleState::onControlMovement() {
    control(machine.getPerception(), machine.getModeling());
}

void IdleState::control(perception::Perception &, modeling::Modeling &) {}

} // namespace control
