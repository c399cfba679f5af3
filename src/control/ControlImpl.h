#ifndef CONTROL_CONTROLIMPL_H
#define CONTROL_CONTROLIMPL_H

#include "control/Control.h"
#include "representations/RobotType.h"

namespace control {

// Motion control. Until the motion engines exist every joint is commanded to
// stand still (velocity 0).
class ControlImpl : public Control {
public:
    explicit ControlImpl(representations::RobotType::ROBOT_TYPE robotType);

    void control(perception::Perception &perception, modeling::Modeling &modeling,
                 decision_making::DecisionMaking &decisionMaking) override;
    tesmera_lib::math::Pose2D getWalkOdometry() override;
    representations::NaoJoints &getJointsCommands() override;

private:
    representations::RobotType::ROBOT_TYPE robotType;
    representations::NaoJoints jointsCommands;
};

} // namespace control

#endif
