#include "decision_making/role/AttackingRole.h"

#include "control/KeyframeRequest.h"
#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making::role {

using representations::RelativePlayMode;
using tesmera_lib::math::Pose2D;

void AttackingRole::behaveMovement(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const int playMode = world.getPlayMode();
    if (playMode != lastPlayMode && playMode != RelativePlayMode::PLAY_ON) {
        tookKick = false;
    }
    const Pose2D &ball = world.getBall().getPosition();
    const Pose2D &self = world.getSelf().getPosition();
    hold.update(lastPlayMode, playMode, world.getTime(), tookKick ? modeling.getAgentNumber() : 0,
                {ball.translationX, ball.translationY}, world.getBall().getAge(world.getTime()),
                {self.translationX, self.translationY}, !world.isAgentFallen());
    lastPlayMode = playMode;
    if (playMode == RelativePlayMode::PLAY_ON) {
        playOn(modeling);
        return;
    }
    behavior::SetPlay &setPlay = factory.getSetPlay();
    setPlay.behave(modeling);
    movementRequest = setPlay.getMovementRequest();
    beamRequest = setPlay.getBeamRequest();
    if (std::dynamic_pointer_cast<control::KeyframeRequest>(movementRequest)) {
        tookKick = true;
    }
}

void AttackingRole::playOn(modeling::Modeling &modeling) {
    // The team's view counts too: a kick-off taken by walking into the ball
    // asks for no kick, but the player nearest the ball took it.
    if (isKickTaker() || modeling.getWorldModel().getSetPieceTaker().isHeldOff(modeling.getAgentNumber())) {
        behavior::NavigateToStaticPosition &formation = factory.getNavigateToStaticPosition();
        formation.behave(modeling);
        movementRequest = formation.getMovementRequest();
        return;
    }
    behavior::AttackBehavior &attack = factory.getAttackBehavior();
    attack.behave(modeling);
    movementRequest = attack.getMovementRequest();
}

} // namespace decision_making::role
