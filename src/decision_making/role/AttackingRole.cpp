#include "decision_making/role/AttackingRole.h"

#include <cmath>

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
        kickTaker = false;
    }
    if (playMode != lastPlayMode && playMode == RelativePlayMode::PLAY_ON) {
        playOnSince = world.getTime();
        restingBallKnown = false;
    }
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
        kickTaker = true;
    }
}

void AttackingRole::playOn(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    if (kickTaker && somebodyElsePlayed(world)) {
        kickTaker = false;
    }
    if (kickTaker) {
        behavior::NavigateToStaticPosition &formation = factory.getNavigateToStaticPosition();
        formation.behave(modeling);
        movementRequest = formation.getMovementRequest();
        return;
    }
    behavior::AttackBehavior &attack = factory.getAttackBehavior();
    attack.behave(modeling);
    movementRequest = attack.getMovementRequest();
}

bool AttackingRole::somebodyElsePlayed(const modeling::WorldModel &world) {
    const double sincePlayOn = world.getTime() - playOnSince;
    if (sincePlayOn > TAKER_PATIENCE) {
        return true;
    }
    const Pose2D ball = world.getBall().getPosition();
    if (sincePlayOn < BALL_REST_TIME || world.getDistanceSelfToBall() < NEAR_BALL) {
        // Still rolling from the kick, or near enough that it may be ours.
        restingBallKnown = false;
        return false;
    }
    if (!restingBallKnown) {
        restingBallKnown = true;
        restingBallX = ball.translationX;
        restingBallY = ball.translationY;
        return false;
    }
    return std::hypot(ball.translationX - restingBallX, ball.translationY - restingBallY) > MOVED_DISTANCE;
}

} // namespace decision_making::role
