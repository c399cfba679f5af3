/*
 * Gives the standing role an empty movement step, so it requests no movement at all.
 */
#include "decision_making/role/StandingRole.h"

namespace decision_making::role {

void StandingRole::behaveMovement(modeling::Modeling &) {}

} // namespace decision_making::role
