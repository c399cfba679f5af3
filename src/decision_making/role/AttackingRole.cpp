#include "decision_making/role/AttackingRole.h"

#include <algorithm>
#include <cmath>

#include "control/KeyframeRequest.h"
#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making::role {

using representations::RelativePlayMode;
using tesmera_lib::math::Pose2D;

namespace {

// m, how near the ball the nearest player other than this one stands;
// infinite when it sees nobody.
double nearestOtherToBall(const modeling::WorldModel &world) {
    const Pose2D ball = world.getBall().getPosition();
    double nearest = world.getOpponentsFromBall().empty() ? INFINITY : world.getOpponentsFromBall().front().first;
    for (const representations::OtherPlayer *mate : world.getTeammates()) {
        const Pose2D position = mate->getPosition();
        nearest = std::min(nearest, std::hypot(position.translationX - ball.translationX,
                                               position.translationY - ball.translationY));
    }
    return nearest;
}

} // namespace

void AttackingRole::behaveMovement(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const int playMode = world.getPlayMode();
    if (playMode != lastPlayMode && playMode != RelativePlayMode::PLAY_ON) {
        kickTaker = false;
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
    // The ball lists from the ball count this player itself among its team.
    if (kickTaker && nearestOtherToBall(world) < OTHER_TOUCH_DISTANCE) {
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

} // namespace decision_making::role
