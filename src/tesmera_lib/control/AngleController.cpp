/*
 * Proportional controller for angles: desired minus current goes through
 * MathUtils::normalizeAngle, is scaled by the gain, and saturate bounds it to between -maxCommand
 * and maxCommand.
 */
#include "tesmera_lib/control/AngleController.h"

#include "tesmera_lib/math/MathUtils.h"

namespace tesmera_lib {
namespace control {

AngleController::AngleController(double gain, double maxCommand) : gain(gain), maxCommand(maxCommand) {}

double AngleController::control(double desired, double current) const {
    const double error = math::MathUtils::normalizeAngle(desired - current);
    return math::MathUtils::saturate(gain * error, -maxCommand, maxCommand);
}

} // namespace control
} // namespace tesmera_lib
