/*
 * Runs the walk engine as one motion state. Requests are stored in the machine, and any non-walk
 * request marks a stop. On its first call, control restarts the engine with the normal parameter
 * set. Each cycle it then stops the engine or passes on the stored walk request. Next it either
 * advances the engine or, while the machine smooths the switch, only reads its posture. Once the
 * engine has stopped, the movement is reported ended.
 */
#include "control/WalkMovementState.h"

#include "control/ControlStateMachine.h"
#include "control/WalkInputDataSetter.h"

namespace control {

using representations::NaoJoints;
using walking::OmnidirectionalWalkZMP;
using walking::OmnidirectionalWalkZMParamsType;
using walking::OmnidirectionalWalkZMPParams;

namespace {

// The parameter set of a walk mode; false for modes that keep the current
// set.
bool walkParamsOfMode(int walkMode, OmnidirectionalWalkZMPParams &params) {
    OmnidirectionalWalkZMParamsType type;
    switch (walkMode) {
    case WalkMode::NORMAL:
        type = OmnidirectionalWalkZMParamsType::NORMAL;
        break;
    case WalkMode::PRECISE:
        type = OmnidirectionalWalkZMParamsType::PRECISE;
        break;
    case WalkMode::CONDUCT:
        type = OmnidirectionalWalkZMParamsType::CONDUCT;
        break;
    case WalkMode::TURN:
        type = OmnidirectionalWalkZMParamsType::TURN;
        break;
    case WalkMode::SPRINT:
        type = OmnidirectionalWalkZMParamsType::SPRINT;
        break;
    case WalkMode::CIRCLE:
        type = OmnidirectionalWalkZMParamsType::CIRCLE;
        break;
    // Any other number, such as 2 or one of decision making's own navigation modes, keeps the
    // engine's current parameter set.
    default:
        return false;
    }
    params = OmnidirectionalWalkZMPParams::getOmnidirectionalWalkZMPParams(type);
    return true;
}

} // namespace

MotionStateType::MOTION_STATE_TYPE WalkMovementState::getType() const {
    return MotionStateType::WALK;
}

MotionStateTransition WalkMovementState::onSetMovement(const std::shared_ptr<MovementRequest> &newRequest) {
    if (!newRequest) {
        return std::nullopt;
    }
    if (isGetUp(newRequest)) {
        return IControlMovementSystem::onSetMovement(newRequest);
    }
    machine.setMovementRequest(newRequest);
    if (newRequest->getMovementType() != MovementRequestType::WALK) {
        stopRequested = true;
    }
    return std::nullopt;
}

void WalkMovementState::control(const MotionInput &input) {
    OmnidirectionalWalkZMP &walk = machine.getWalkEngine();
    // Only the first cycle restarts the engine with the normal set; a mode from a stored request
    // replaces that set later in the same cycle.
    if (firstCall) {
        walk.setWalkParams(
            OmnidirectionalWalkZMPParams::getOmnidirectionalWalkZMPParams(OmnidirectionalWalkZMParamsType::NORMAL));
        walk.restart();
        machine.setSmoothing(true);
        firstCall = false;
    }

    if (machine.getMovementRequest()) {
        if (stopRequested) {
            walk.requestStop();
            machine.setSmoothing(false);
        } else {
            // Runs every cycle while a request is stored, so the request's velocity and mode are
            // reapplied each cycle.
            takeWalkRequest();
        }
    }

    if (machine.isSmoothing()) {
        // The walk's posture at its current instant, without advancing it.
        NaoJoints reference;
        // A zero time step keeps the walk clock still while smoothing moves the body toward the
        // walk's starting posture.
        walk.update(0.0, reference);
        machine.smooth(input.measured, reference);
    } else {
        // The engine advances by the time since the machine's last recorded time and writes
        // straight into the machine's joints.
        walk.update(input.time - machine.getLastTime(), machine.getJoints());
        machine.setWalkOdometry(walk.getOdometry());
    }

    if (hasFinished()) {
        machine.postCurrentMovementEnded();
    }
}

bool WalkMovementState::hasFinished() {
    return machine.getWalkEngine().hasStopped();
}

void WalkMovementState::takeWalkRequest() {
    // A request that is not a WalkRequest casts to null and is ignored here.
    request = std::dynamic_pointer_cast<WalkRequest>(machine.getMovementRequest());
    if (!request) {
        return;
    }
    OmnidirectionalWalkZMP &walk = machine.getWalkEngine();
    WalkInputDataSetter setter(walk, agentPose, walkInputFlag);
    request->setWalkInput(setter);

    OmnidirectionalWalkZMPParams params;
    if (walkParamsOfMode(request->getWalkMode(), params)) {
        walk.setWalkParams(params);
    }
}

} // namespace control
