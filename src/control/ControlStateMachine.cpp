/*
 * Implements the motion state machine. It owns the keyframe player, the kick and walk engines and
 * their inverse kinematics, and holds one state object at a time, replacing it whenever a reaction
 * returns a transition. A cycle is processSetMovement followed by control. Control clears the
 * odometry and the end flag, runs the state's step, delivers a posted end and records the time.
 * States reach the engines, the smoother and the shared joints through the getters.
 */
#include "control/ControlStateMachine.h"

#include <stdexcept>

#include <boost/property_tree/ptree.hpp>

#include "control/IdleState.h"
#include "control/KeyframeMovementState.h"
#include "control/KickMovementState.h"
#include "control/WalkMovementState.h"
#include "representations/RobotTypeProfile.h"
#include "representations/TesmeraConstants.h"

namespace control {

using representations::NaoJoints;
using walking::OmnidirectionalWalkZMPParams;
using walking::RobotPhysicalParameters;

namespace {

// Each engine and inverse-kinematics object gets physical parameters built by its own call from
// the robot type's profile.
RobotPhysicalParameters bodyOf(representations::RobotType::ROBOT_TYPE robotType) {
    return RobotPhysicalParameters::forProfile(representations::RobotTypeProfile::getRobotTypeProfile(robotType));
}

} // namespace

// The engines start with all-zero parameter sets; the configuration gives
// them theirs.
ControlStateMachine::ControlStateMachine(representations::RobotType::ROBOT_TYPE robotType)
    : keyframePlayer(representations::TesmeraConstants::KEYFRAME_FOLDER),
      kickInverseKinematics(bodyOf(robotType)),
      kick(kick::KickZMPParams(), false, bodyOf(robotType), kickInverseKinematics),
      walkInverseKinematics(bodyOf(robotType)),
      walk(OmnidirectionalWalkZMPParams(), bodyOf(robotType), walkInverseKinematics) {
    // Members are built in declaration order, so each inverse-kinematics object exists before the
    // engine that receives it by reference. The initial Idle state is created in the body, after
    // every engine it may reach.
    state = createState(MotionStateType::IDLE);
}

ControlStateMachine::~ControlStateMachine() = default;

// A branch without children is skipped and unknown keys are ignored; a walk branch is read only
// when it has children.
void ControlStateMachine::setParameter(Parameter &parameter) {
    if (!parameter.hasChild()) {
        return;
    }
    // Key order: "keyframe", "kick", "walk".
    for (auto &child : parameter.getChildren()) {
        if (child.first == "keyframe") {
            keyframePlayer.setParameter(*child.second);
        } else if (child.first == "kick") {
            kick.setParameter(*child.second);
        } else if (child.first == "walk" && child.second->hasChild()) {
            setWalkParameter(*child.second);
        }
    }
}

// For "current", a copy of the active set is edited and validated, then installed, so a set
// refused by validate leaves the engine's active set unchanged. Keys that forKey resolves are
// written straight into their stored record and then validated. Keys forKey does not know are
// skipped.
void ControlStateMachine::setWalkParameter(Parameter &walkBranch) {
    for (auto &mode : walkBranch.getChildren()) {
        Parameter &leaf = *mode.second;
        if (mode.first == "current") {
            OmnidirectionalWalkZMPParams current = walk.getWalkParams();
            OmnidirectionalWalkZMPParams::setWalkParameters(leaf, current);
            current.validate(leaf.getSource(), mode.first);
            walk.setWalkParams(current);
        } else if (OmnidirectionalWalkZMPParams *record = OmnidirectionalWalkZMPParams::forKey(mode.first)) {
            OmnidirectionalWalkZMPParams::setWalkParameters(leaf, *record);
            record->validate(leaf.getSource(), mode.first);
        }
    }
}

void ControlStateMachine::setMovementRequest(const std::shared_ptr<MovementRequest> &request) {
    this->request = request;
}

void ControlStateMachine::processSetMovement(const std::shared_ptr<MovementRequest> &request) {
    transit(state->onSetMovement(request));
}

void ControlStateMachine::control(const MotionInput &input) {
    currentMovementEnded = false;
    walkOdometry = tesmera_lib::math::Pose2D();
    state->control(input);
    if (currentMovementEnded) {
        currentMovementEnded = false;
        transit(state->onCurrentMovementEnded());
    }
    lastTime = input.time;
}

void ControlStateMachine::smooth(const NaoJoints &measured, const NaoJoints &reference) {
    // Set anew on each call, so the smoother eases towards the reference of this step.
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

walking::OmnidirectionalWalkZMP &ControlStateMachine::getWalkEngine() {
    return walk;
}

kick::KickZMP &ControlStateMachine::getKickEngine() {
    return kick;
}

const tesmera_lib::math::Pose2D &ControlStateMachine::getWalkOdometry() const {
    return walkOdometry;
}

void ControlStateMachine::setWalkOdometry(const tesmera_lib::math::Pose2D &odometry) {
    walkOdometry = odometry;
}

std::unique_ptr<MotionState> ControlStateMachine::createState(MotionStateType::MOTION_STATE_TYPE type) {
    switch (type) {
    case MotionStateType::IDLE:
        return std::make_unique<IdleState>(*this);
    case MotionStateType::WALK:
        return std::make_unique<WalkMovementState>(*this);
    case MotionStateType::KICK:
        return std::make_unique<KickMovementState>(*this);
    case MotionStateType::KEYFRAME:
        return std::make_unique<KeyframeMovementState>(*this);
    default:
        // Reached only for a value outside the four enumerators, for example one cast from an int.
        throw std::logic_error("ControlStateMachine: motion state " + std::to_string(type) + " does not exist");
    }
}

void ControlStateMachine::transit(const MotionStateTransition &transition) {
    // Any transition, even one to the current type, builds a fresh state. For example, a get-up
    // arriving during a non-get-up keyframe page yields KEYFRAME, and the new object's firstCall
    // makes it load the get-up page.
    if (!transition) {
        return;
    }
    // States have no entry or exit actions besides their own construction,
    // so building the new one first costs nothing and keeps a valid state
    // should it fail.
    state = createState(*transition);
}

} // namespace control
