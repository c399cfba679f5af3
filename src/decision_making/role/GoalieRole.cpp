#include "decision_making/role/GoalieRole.h"

#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making::role {

using representations::RelativePlayMode;

void GoalieRole::behaveMovement(modeling::Modeling &modeling) {
    const int playMode = modeling.getWorldModel().getPlayMode();
    if (playMode == RelativePlayMode::BEFORE_KICK_OFF || playMode == RelativePlayMode::OWN_GOAL ||
        playMode == RelativePlayMode::OPPONENT_GOAL) {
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
