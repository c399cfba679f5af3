/*
 * Holds one proportional controller per hinge joint. Each cycle it turns the
 * desired-minus-measured error into a bounded velocity command, kept in commands for getCommands.
 */
#include "control/JointsController.h"

#include <cmath>

#include "representations/RobotTypeProfile.h"
#include "representations/TesmeraConstants.h"

namespace control {

using representations::NaoJoints;

JointsController::JointsController(representations::RobotType::ROBOT_TYPE robotType, double gain)
    : robotType(robotType),
      controllers(NaoJoints::NUM_HINGE_JOINTS,
                  tesmera_lib::control::PController(gain, representations::TesmeraConstants::DEFAULT_JOINT_MAX_SPEED)) {
    // All controllers start with the default joint speed; only the four ankle controllers are then
    // reset to the profile's limits.
    const representations::RobotTypeProfile profile = representations::RobotTypeProfile::getRobotTypeProfile(robotType);
    controllers[NaoJoints::LEFT_FOOT_PITCH].setParams(gain, profile.getFootPitchMaxSpeed());
    controllers[NaoJoints::RIGHT_FOOT_PITCH].setParams(gain, profile.getFootPitchMaxSpeed());
    controllers[NaoJoints::LEFT_FOOT_ROLL].setParams(gain, profile.getFootRollMaxSpeed());
    controllers[NaoJoints::RIGHT_FOOT_ROLL].setParams(gain, profile.getFootRollMaxSpeed());
}

void JointsController::update(const NaoJoints &desired, const NaoJoints &measured) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        // Vector index and HINGE_JOINTS value coincide, so controllers[i] serves joint i.
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        const double error = desired.getValue(joint) - measured.getValue(joint);
        // An infinite target would saturate to full speed and a NaN would pass
        // the saturation untouched; neither is a motion anyone asked for.
        const double command = std::isfinite(error) ? controllers[i].update(error) : controllers[i].update(0.0);
        commands.setValue(joint, command);
    }
}

NaoJoints &JointsController::getCommands() {
    return commands;
}

} // namespace control
