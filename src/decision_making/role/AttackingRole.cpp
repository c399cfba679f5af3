#include "decision_making/role/AttackingRole.h"

#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making::role {

void AttackingRole::behaveMovement(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    if (world.getPlayMode() == representations::RelativePlayMode::PLAY_ON) {
        if (!world.selfIsClosestToBall()) {
            behavior::NavigateToStaticPosition &formation = factory.getNavigateToStaticPosition();
            formation.behave(modeling);
            movementRequest = formation.getMovementRequest();
            return;
        }
        behavior::KickBehavior &kick = factory.getKickBehavior();
        const auto goal = world.getTheirGoalPosition();
        kick.setTarget(tesmera_lib::math::Vector2<double>(goal.x, goal.y));
        kick.behave(modeling);
        movementRequest = kick.getMovementRequest();
        return;
    }
    behavior::SetPlay &setPlay = factory.getSetPlay();
    setPlay.behave(modeling);
    movementRequest = setPlay.getMovementRequest();
    beamRequest = setPlay.getBeamRequest();
}

} // namespace decision_making::role
