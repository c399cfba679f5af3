#ifndef CONTROL_JOINTSCONTROLLER_H
#define CONTROL_JOINTSCONTROLLER_H

#include <vector>

#include "representations/NaoJoints.h"
#include "representations/RobotType.h"
#include "tesmera_lib/control/PController.h"

namespace control {

// Turns the desired posture of a cycle into the joint velocities the
// simulator applies: one saturated proportional controller per joint.
class JointsController {
public:
    // Every joint gets the gain (1/s). The speed bound is the default joint
    // speed, except for the ankles, whose pitch and roll limits depend on the
    // robot type.
    JointsController(representations::RobotType::ROBOT_TYPE robotType, double gain);
    virtual ~JointsController() = default;

    // commands[i] = saturated gain * (desired[i] - measured[i]). A joint whose
    // desired or measured angle is not finite is commanded to stand still:
    // the server must never receive a NaN or infinite velocity.
    void update(const representations::NaoJoints &desired, const representations::NaoJoints &measured);

    representations::NaoJoints &getCommands();

private:
    representations::RobotType::ROBOT_TYPE robotType;
    representations::NaoJoints commands;
    // Indexed by NaoJoints::HINGE_JOINTS.
    std::vector<tesmera_lib::control::PController> controllers;
};

} // namespace control

#endif
