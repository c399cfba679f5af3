#include "control/KeyframeMovementState.h"

#include <stdexcept>

#include "control/ControlStateMachine.h"
#include "perception/Perception.h"

namespace control {

KeyframeMovementState::KeyframeMovementState(ControlStateMachine &machine) : MotionState(machine) {}

MotionStateType::MOTION_STATE_TYPE KeyframeMovementState::getType() const {
    return MotionStateType::KEYFRAME;
}

void KeyframeMovementState::onControlMovement() {
    control(machine.getPerception(), machine.getModeling());
}

MotionStateTransition KeyframeMovementState::onCurrentMovementEnded() {
    return MotionStateType::IDLE;
}

void KeyframeMovementState::control(perception::Perception &perception, modeling::Modeling &) {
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
    perception::AgentPerception &agentPerception = perception.getAgentPerception();
    // The page applies the direction fix to the measured angles itself. Its
    // clock is the simulation time, which runs also while the game stands.
    machine.getJoints() =
        player.getDesiredJoints(agentPerception.getNaoJoints(), agentPerception.getGlobalTime(), request->isInverted());
    if (hasFinished()) {
        machine.postCurrentMovementEnded();
    }
}

bool KeyframeMovementState::hasFinished() {
    // Before the first step the player still holds the page played last.
    return !firstCall && machine.getKeyframePlayer().getCurrentPage()->hasFinished();
}

} // namespace control
