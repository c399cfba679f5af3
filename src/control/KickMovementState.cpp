/*
 * Drives the kick state. The first step resets the kick and turns easing on. While easing, each
 * step moves from the measured posture towards the kick's posture at its current instant. Once
 * smooth ends the easing, the kick advances by the elapsed time.
 */
#include "control/KickMovementState.h"

#include "control/ControlStateMachine.h"

namespace control {

using representations::NaoJoints;

MotionStateType::MOTION_STATE_TYPE KickMovementState::getType() const {
    return MotionStateType::KICK;
}

void KickMovementState::control(const MotionInput &input) {
    kick::KickZMP &kick = machine.getKickEngine();
    if (firstCall) {
        kick.reset();
        machine.setSmoothing(true);
        firstCall = false;
    }

    if (machine.isSmoothing()) {
        // The kick's posture at its current instant, without advancing it.
        NaoJoints reference;
        kick.update(0.0, reference);
        machine.smooth(input.measured, reference);
    } else {
        // The elapsed time since the machine's last cycle, for example 0.02 s; the kick writes
        // straight into the machine's joints.
        kick.update(input.time - machine.getLastTime(), machine.getJoints());
    }

    if (hasFinished()) {
        machine.postCurrentMovementEnded();
    }
}

bool KickMovementState::hasFinished() {
    return machine.getKickEngine().hasKicked();
}

} // namespace control
