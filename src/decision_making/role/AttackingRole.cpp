#include "decision_making/role/AttackingRole.h"

#include <cmath>

#include "control/KeyframeRequest.h"
#include "decision_making/behavior/set_play/FormationSetPlays.h"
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
        keepOffTheBall(modeling);
        return;
    }
    behavior::AttackBehavior &attack = factory.getAttackBehavior();
    attack.behave(modeling);
    movementRequest = attack.getMovementRequest();
}

void AttackingRole::keepOffTheBall(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D &ballPose = world.getBall().getPosition();
    const tesmera_lib::math::Vector2<double> ball(ballPose.translationX, ballPose.translationY);
    const auto ownGoal = world.getOwnGoalPosition();
    Pose2D place = factory.getNavigateToStaticPosition().getTarget(modeling);
    // The place of the player on the ball's slot lies just behind the ball:
    // a taker that got that slot walked into the ball it had kicked, and the
    // server gave the opponent a free kick for the second touch.
    if (std::hypot(place.translationX - ball.x, place.translationY - ball.y) < TAKER_KEEP_OFF) {
        place = behavior::OpponentKickOffSetPlay::keptOff(world.getSelf().getPosition(), ball, {ownGoal.x, ownGoal.y},
                                                          TAKER_KEEP_OFF);
    }
    behavior::NavigateToPosition &navigate = factory.getNavigatePosition();
    navigate.setTarget(place);
    navigate.behave(modeling);
    movementRequest = navigate.getMovementRequest();
}

} // namespace decision_making::role
