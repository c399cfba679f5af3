/*
 * Bounded proportional control: update multiplies the error by the gain, clamps the product to
 * [-maxCommand, maxCommand] through MathUtils::saturate and stores it, so getCommand returns the
 * latest output without recomputing it.
 */
#include "tesmera_lib/control/PController.h"

#include "tesmera_lib/math/MathUtils.h"

namespace tesmera_lib {
namespace control {

PController::PController() : command(0.0), gain(0.0), maxCommand(0.0) {}

PController::PController(double gain, double maxCommand) : command(0.0), gain(gain), maxCommand(maxCommand) {}

PController::~PController() = default;

// Takes effect at the next update; the stored command keeps its old value until then.
void PController::setParams(double gain, double maxCommand) {
    this->gain = gain;
    this->maxCommand = maxCommand;
}

double PController::update(double error) {
    command = math::MathUtils::saturate(gain * error, -maxCommand, maxCommand);
    return command;
}

double PController::getCommand() const {
    return command;
}

} // namespace control
} // namespace tesmera_lib
