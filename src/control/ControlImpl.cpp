#include "control/ControlImpl.h"

namespace control {

ControlImpl::ControlImpl(representations::RobotType::ROBOT_TYPE robotType) : robotType(robotType) {}

void ControlImpl::control(perception::Perception &, modeling::Modeling &, decision_making::DecisionMaking &) {
    jointsCommands.clear();
}

tesmera_lib::math::Pose2D ControlImpl::getWalkOdometry() {
    return tesmera_lib::math::Pose2D();
}

representations::NaoJoints &ControlImpl::getJointsCommands() {
    return jointsCommands;
}

} // namespace control
