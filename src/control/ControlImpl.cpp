/*
 * Runs the control cycle. Perception supplies the time and the measured angles, and the motion
 * state machine turns them into a posture. The look request then overwrites the neck, and the
 * joint controller turns the result into velocity commands, which are read through
 * getJointsCommands. Configuration and the engine accessors are passed straight to the state
 * machine.
 */
#include "control/ControlImpl.h"

#include <boost/property_tree/ptree.hpp>

#include "decision_making/DecisionMaking.h"
#include "perception/Perception.h"

namespace control {

using representations::NaoJoints;

ControlImpl::ControlImpl(representations::RobotType::ROBOT_TYPE robotType)
    : stateMachine(robotType), jointsController(robotType, JOINTS_CONTROLLER_GAIN) {}

void ControlImpl::control(perception::Perception &perception, decision_making::DecisionMaking &decisionMaking) {
    const perception::AgentPerception &agentPerception = perception.getAgentPerception();
    // Order matters. The look request runs after the motion so its neck values win. The controller
    // runs last, on the finished posture, and compares it with the raw measured angles, because
    // joints is already in the simulator's directions.
    handleMovementRequest(decisionMaking.getMovementRequest(), motionInput(agentPerception));
    handleLookRequest(decisionMaking.getLookRequest());
    jointsController.update(joints, agentPerception.getNaoJoints());
}

MotionInput ControlImpl::motionInput(const perception::AgentPerception &agentPerception) {
    MotionInput input;
    input.time = agentPerception.getGlobalTime();
    // Converted with the same direction fixing that handleMovementRequest applies to the machine's
    // output, so both sides of the state machine use the engines' directions.
    input.measured = agentPerception.getNaoJoints() * NaoJoints::getNaoDirectionsFixing();
    return input;
}

tesmera_lib::math::Pose2D ControlImpl::getWalkOdometry() {
    return stateMachine.getWalkOdometry();
}

NaoJoints &ControlImpl::getJointsCommands() {
    return jointsController.getCommands();
}

void ControlImpl::setParameter(Parameter &parameter) {
    if (!parameter.hasChild()) {
        return;
    }
    for (auto &child : parameter.getChildren()) {
        // Other keys are ignored, and so is a stateMachine branch with no children.
        if (child.first == "stateMachine" && child.second->hasChild()) {
            stateMachine.setParameter(*child.second);
        }
    }
}

void ControlImpl::handleMovementRequest(const std::shared_ptr<MovementRequest> &request, const MotionInput &input) {
    // Stored before the event, so that both the state reacting to it and a state entered through
    // it read this cycle's request from the machine.
    stateMachine.setMovementRequest(request);
    stateMachine.processSetMovement(request);
    // Runs without a request too, so a motion in progress goes on.
    stateMachine.control(input);
    joints = stateMachine.getJoints() * NaoJoints::getNaoDirectionsFixing();
}

void ControlImpl::handleLookRequest(const std::shared_ptr<LookRequest> &request) {
    if (request) {
        joints.setValue(NaoJoints::NECK_YAW, request->getPan());
        joints.setValue(NaoJoints::NECK_PITCH, request->getTilt());
    }
}

keyframe::KeyframePlayer &ControlImpl::getKeyframePlayer() {
    return stateMachine.getKeyframePlayer();
}

void ControlImpl::setWalkingParameters(const walking::OmnidirectionalWalkZMPParams &params) {
    stateMachine.getWalkEngine().setWalkParams(params);
}

void ControlImpl::updateKeyframeMotionPlayer(const std::string &keyframeFolder) {
    stateMachine.getKeyframePlayer().update(keyframeFolder);
}

const NaoJoints &ControlImpl::getJoints() const {
    return joints;
}

ControlStateMachine &ControlImpl::getStateMachine() {
    return stateMachine;
}

} // namespace control
