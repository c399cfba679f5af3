#include "control/KeyframeMovementState.h"

#include <stdexcept>

#include "control/ControlStateMachine.h"

namespace control {

MotionStateType::MOTION_STATE_TYPE KeyframeMovementState::getType() const {
    return MotionStateType::KEYFRAME;
}

MotionStateTransition KeyframeMovementState::onSetMovement(const std::shared_ptr<MovementRequest> &newRequest) {
    // The state's first step, in the cycle it was entered, took its page.
    if (request && request->isGetUp()) {
        return std::nullopt;
    }
    return IControlMovementSystem::onSetMovement(newRequest);
}

void KeyframeMovementState::control(const MotionInput &input) {
    keyframe::KeyframePlayer &player = machine.getKeyframePlayer();
    if (firstCall) {
        request = std::dynamic_pointer_cast<KeyframeRequest>(machine.getMovementRequest());
        if (!request) {
            throw std::logic_error("keyframe state entered without a keyframe request");
        }
        // Also restarts the page when it is the one played last.
        player.setPage(request->getName());
        firstCall = false;
    }
    machine.getJoints() = player.getDesiredJoints(input.measured, input.time, request->isInverted());
    if (hasFinished()) {
        machine.postCurrentMovementEnded();
    }
}

bool KeyframeMovementState::hasFinished() {
    // Before the first step the player still holds the page played last.
    return !firstCall && machine.getKeyframePlayer().getCurrentPage()->hasFinished();
}

} // namespace control
