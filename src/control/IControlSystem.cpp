/*
 * Gives getJointsPositions a default body returning default-constructed NaoJoints.
 */
#include "control/IControlSystem.h"

namespace control {

representations::NaoJoints IControlSystem::getJointsPositions() {
    return representations::NaoJoints();
}

} // namespace control
