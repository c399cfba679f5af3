/*
 * Gives the base behaviour an empty decision, and lets one behaviour run a sibling and take that
 * sibling's request as its own.
 */
#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

void Behavior::behave(modeling::Modeling &) {}

void Behavior::delegateTo(Behavior &sibling, modeling::Modeling &modeling) {
    sibling.behave(modeling);
    movementRequest = sibling.getMovementRequest();
}

} // namespace behavior
} // namespace decision_making
