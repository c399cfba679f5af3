#include "control/ControlStateMachine.h"

#include <stdexcept>

#include <boost/property_tree/ptree.hpp>

#include "control/IdleState.h"
#include "control/KeyframeMovementState.h"
#include "perception/Perception.h"
#include "representations/TesmeraConstants.h"

namespace control {

using representations::NaoJoints;

ControlStateMachine::ControlStateMachine(representations::RobotType::ROBOT_TYPE robotType)
    : robotType(robotType), keyframePlayer(representations::TesmeraConstants::KEYFRAME_FOLDER) {
    state = createState(MotionStateType::IDLE);
}

ControlStateMachine::~ControlStateMachine() = default;

void ControlStateMachine::setParameter(Parameter &parameter) {
    if (!parameter.hasChild()) {
        return;
    }
    // Key order: "keyframe", "kick", "walk".
    for (auto &child : parameter.getChildren()) {
        if (child.first == "keyframe") {
            keyframePlayer.setParameter(*child.second);
        } else if (child.first == "kick") {
            // TODO(kick engine): fill the kick engine's parameter record from
            // this leaf.
        } else if (child.first == "walk") {
            // TODO(walk engine): "current" fills the engine's active set and
            // each walk-mode key its static OmnidirectionalWalkZMPParams record.
        }
    }
}

void ControlStateMachine::setMovementRequest(const std::shared_ptr<MovementRequest> &request) {
    this->request = request;
}

void ControlStateMachine::processSetMovement(const std::shared_ptr<MovementRequest> &request) {
    transit(state->onSetMovement(request));
}

void ControlStateMachine::control(perception::Perception &perception, modeling::Modeling &modeling) {
    this->perception = &perception;
    this->modeling = &modeling;

    currentMovementEnded = false;
    state->onControlMovement();
    if (currentMovementEnded) {
        currentMovementEnded = false;
        transit(state->onCurrentMovementEnded());
    }

    const perception::AgentPerception &agentPerception = perception.getAgentPerception();
    lastTime = agentPerception.getGlobalTime();
    lastJoints = agentPerception.getNaoJoints();
}

void ControlStateMachine::smooth(const NaoJoints &measured, const NaoJoints &reference) {
    smoother.set(reference);
    joints = smoother.smooth(measured);
    // The same body-joint norm the smoother limits by: motions do not drive
    // the neck.
    if ((joints - measured).lInfiniteNorm() < SMOOTHING_TOLERANCE) {
        smoothing = false;
    }
}

void ControlStateMachine::postCurrentMovementEnded() {
    currentMovementEnded = true;
}

MotionStateType::MOTION_STATE_TYPE ControlStateMachine::getCurrentStateType() const {
    return state->getType();
}

NaoJoints &ControlStateMachine::getJoints() {
    return joints;
}

const NaoJoints &ControlStateMachine::getLastJoints() const {
    return lastJoints;
}

double ControlStateMachine::getLastTime() const {
    return lastTime;
}

const std::shared_ptr<MovementRequest> &ControlStateMachine::getMovementRequest() const {
    return request;
}

bool ControlStateMachine::isSmoothing() const {
    return smoothing;
}

void ControlStateMachine::setSmoothing(bool smoothing) {
    this->smoothing = smoothing;
}

MovementSwitchSmoother &ControlStateMachine::getSmoother() {
    return smoother;
}

keyframe::KeyframePlayer &ControlStateMachine::getKeyframePlayer() {
    return keyframePlayer;
}

perception::Perception &ControlStateMachine::getPerception() {
    if (!perception) {
        throw std::logic_error("ControlStateMachine: no cycle is being run");
    }
    return *perception;
}

modeling::Modeling &ControlStateMachine::getModeling() {
    if (!modeling) {
        throw std::logic_error("ControlStateMachine: no cycle is being run");
    }
    return *modeling;
}

std::unique_ptr<MotionState> ControlStateMachine::createState(MotionStateType::MOTION_STATE_TYPE type) {
    switch (type) {
    case MotionStateType::IDLE:
        return std::make_unique<IdleState>(*this);
    case MotionStateType::KEYFRAME:
        return std::make_unique<KeyframeMovementState>(*this);
    default:
        // TODO(walk and kick engines): WalkMovementState, KickMovementState.
        throw std::logic_error("ControlStateMachine: motion state " + std::to_string(type) + " does not exist");
    }
}

void ControlStateMachine::transit(const MotionStateTransition &transition) {
    if (!transition) {
        return;
    }
    // States have no entry or exit actions besides their own construction,
    // so building the new one first costs nothing and keeps a valid state
    // should it fail.
    state = createState(*transition);
}

} // namespace control
