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

double distanceToBall(const representations::OtherPlayer &player, const Pose2D &ball) {
    if (!player.isRelevant()) {
        return INFINITY;
    }
    const Pose2D position = player.getPosition();
    return std::hypot(position.translationX - ball.translationX, position.translationY - ball.translationY);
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
    const Pose2D ball = world.getBall().getPosition();
    if (kickTaker && std::min(distanceToBall(world.getTeammateClosestFromBall(), ball),
                              distanceToBall(world.getOpponentClosestFromBall(), ball)) < OTHER_TOUCH_DISTANCE) {
        kickTaker = false;
    }
    if (kickTaker || !world.selfIsClosestToBall()) {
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
}

} // namespace decision_making::role
