#include "control/KickMovementState.h"

#include <iostream>

#include "control/ControlStateMachine.h"
#include "perception/Perception.h"

namespace control {

using representations::NaoJoints;

KickMovementState::KickMovementState(ControlStateMachine &machine) : MotionState(machine) {}

MotionStateType::MOTION_STATE_TYPE KickMovementState::getType() const {
    return MotionStateType::KICK;
}

void KickMovementState::onControlMovement() {
    control(machine.getPerception(), machine.getModeling());
}

MotionStateTransition KickMovementState::onCurrentMovementEnded() {
    return MotionStateType::IDLE;
}

void KickMovementState::control(perception::Perception &perception, modeling::Modeling &) {
    kick::KickZMP &kick = machine.getKickEngine();
    if (firstCall) {
        kick.reset();
        machine.setSmoothing(true);
        firstCall = false;
    }

    const perception::AgentPerception &agentPerception = perception.getAgentPerception();
    if (machine.isSmoothing()) {
        NaoJoints reference;
        kick.update(0.0, reference);
        machine.smooth(agentPerception.getNaoJoints() * NaoJoints::getNaoDirectionsFixing(), reference);
    } else {
        kick.update(agentPerception.getGlobalTime() - machine.getLastTime(), machine.getJoints());
    }

    if (hasFinished()) {
        machine.postCurrentMovementEnded();
    }
}

bool KickMovementState::hasFinished() {
    return machine.getKickEngine().hasKicked();
}

} // namespace control
