/*
 * In Idle, every request is stored, and its movement type picks the state to enter.
 */
#include "control/IdleState.h"

#include "control/ControlStateMachine.h"

namespace control {

MotionStateType::MOTION_STATE_TYPE IdleState::getType() const {
    return MotionStateType::IDLE;
}

MotionStateTransition IdleState::onSetMovement(const std::shared_ptr<MovementRequest> &request) {
    machine.setMovementRequest(request);
    // With no request the machine stays Idle.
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
    // A request of any other type keeps the machine Idle, though it remains stored.
    default:
        return std::nullopt;
    }
}

} // namespace control
