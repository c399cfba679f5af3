/*
 * Default reaction of self-ending motions: only a get-up keyframe request interrupts them.
 */
#include "control/MotionState.h"

#include "control/ControlStateMachine.h"
#include "control/KeyframeRequest.h"

namespace control {

bool IControlMovementSystem::isGetUp(const std::shared_ptr<MovementRequest> &request) {
    // An empty pointer, or any request that is not a keyframe request, fails the cast and counts
    // as no get-up.
    const auto keyframe = std::dynamic_pointer_cast<KeyframeRequest>(request);
    return keyframe && keyframe->isGetUp();
}

MotionStateTransition IControlMovementSystem::onSetMovement(const std::shared_ptr<MovementRequest> &request) {
    if (!isGetUp(request)) {
        return std::nullopt;
    }
    // Stored so the new keyframe state's first step reads it from the machine.
    machine.setMovementRequest(request);
    return MotionStateType::KEYFRAME;
}

} // namespace control
