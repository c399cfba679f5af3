/*
 * Decides again every cycle: whoever the world model finds closest to the ball takes the barrier
 * point, and the rest use goToDelaunayPositioning.
 */
#include "decision_making/behavior/set_play/BarrierSetPlays.h"

#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

void OpponentBarrierSetPlay::behave(modeling::Modeling &modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        goToBarrierPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
