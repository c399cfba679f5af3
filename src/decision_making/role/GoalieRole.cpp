/*
 * Runs the goalkeeper's movement: a beam to goal in play modes that accept beams, and the goalie
 * behaviour in all others.
 */
#include "decision_making/role/GoalieRole.h"

#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making::role {

using representations::RelativePlayMode;

void GoalieRole::behaveMovement(modeling::Modeling &modeling) {
    // In these modes only a beam is requested; movementRequest stays empty from reset.
    if (RelativePlayMode::acceptsBeams(modeling.getWorldModel().getPlayMode())) {
        behavior::BeamBehavior &beam = factory.getBeamBehavior();
        beam.behave(modeling);
        beamRequest = beam.getBeamRequest();
        return;
    }
    behavior::GoalieBehavior &goalie = factory.getGoalieBehavior();
    goalie.behave(modeling);
    movementRequest = goalie.getMovementRequest();
}

} // namespace decision_making::role
