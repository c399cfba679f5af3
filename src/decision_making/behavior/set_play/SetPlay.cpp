/*
 * SetPlay is both the dispatcher run outside play on and the base class of the individual set
 * plays. behave reads the play mode and clears whichever request the mode forbids. It then either
 * runs a beaming play and copies its beam request, or delegates through movingPlayFor to the
 * factory's moving play for the mode. The helpers turn world-model ball and goal positions into
 * targets: pointTowardGoal builds barrier and receiver points, and walkTo and kickToward set the
 * target of the factory's NavigatePosition or KickBehavior and delegate to it.
 */
#include "decision_making/behavior/set_play/SetPlay.h"

#include <cmath>
#include <iostream>

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {

using representations::RelativePlayMode;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

void SetPlay::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    type = world.getPlayMode();
    playSide = world.getOurPlaySide();
    // Out-of-range values return before any reset, so the previous beam and movement requests stay
    // as they were.
    if (type < RelativePlayMode::BEFORE_KICK_OFF || type > RelativePlayMode::NONE) {
        return; // the world model never hands these out
    }
    if (RelativePlayMode::acceptsBeams(type)) {
        // A walk left over from the last set play would carry the robot off
        // the spot it is beamed to.
        movementRequest.reset();
    } else {
        beamRequest.reset();
    }
    // NONE has already passed through the reset above when the message is printed.
    if (type == RelativePlayMode::NONE) {
        std::cout << NONE_MESSAGE << '\n';
        return;
    }
    if (factory == nullptr) {
        return;
    }
    switch (type) {
    case RelativePlayMode::BEFORE_KICK_OFF: {
        // The beaming play's own behave fills its beam request; copying that shared pointer here
        // is what this object's getBeamRequest then returns.
        BeforeKickOffSetPlay &play = factory->getBeforeKickOffSetPlay();
        play.behave(modeling);
        beamRequest = play.getBeamRequest();
        return;
    }
    case RelativePlayMode::OWN_GOAL: {
        OwnGoalSetPlay &play = factory->getOwnGoalSetPlay();
        play.behave(modeling);
        beamRequest = play.getBeamRequest();
        return;
    }
    case RelativePlayMode::OPPONENT_GOAL: {
        OpponentGoalSetPlay &play = factory->getOpponentGoalSetPlay();
        play.behave(modeling);
        beamRequest = play.getBeamRequest();
        return;
    }
    default:
        // For play on, and any mode movingPlayFor does not list, nothing is delegated, and the
        // movement request is left as the steps above left it.
        if (Behavior *play = movingPlayFor(type)) {
            delegateTo(*play, modeling);
        }
    }
}

Behavior *SetPlay::movingPlayFor(int playMode) const {
    switch (playMode) {
    case RelativePlayMode::OWN_KICK_OFF:
        return &factory->getOwnKickOffSetPlay();
    case RelativePlayMode::OPPONENT_KICK_OFF:
        return &factory->getOpponentKickOffSetPlay();
    case RelativePlayMode::OWN_KICK_IN:
        return &factory->getOwnKickInSetPlay();
    case RelativePlayMode::OPPONENT_KICK_IN:
        return &factory->getOpponentKickInSetPlay();
    case RelativePlayMode::OWN_CORNER_KICK:
        return &factory->getOwnCornerKickSetPlay();
    case RelativePlayMode::OPPONENT_CORNER_KICK:
        return &factory->getOpponentCornerKickSetPlay();
    case RelativePlayMode::OWN_GOAL_KICK:
        return &factory->getOwnGoalKickSetPlay();
    case RelativePlayMode::OPPONENT_GOAL_KICK:
        return &factory->getOpponentGoalKickSetPlay();
    case RelativePlayMode::OWN_OFFSIDE:
        return &factory->getOwnOffsideSetPlay();
    case RelativePlayMode::OPPONENT_OFFSIDE:
        return &factory->getOpponentOffsideSetPlay();
    case RelativePlayMode::GAME_OVER:
        return &factory->getGameOverSetPlay();
    // Direct and indirect free kicks share one play on each side.
    case RelativePlayMode::OWN_FREE_KICK:
    case RelativePlayMode::OWN_DIRECT_FREE_KICK:
        return &factory->getOwnFreeKickSetPlay();
    case RelativePlayMode::OPPONENT_FREE_KICK:
    case RelativePlayMode::OPPONENT_DIRECT_FREE_KICK:
        return &factory->getOpponentFreeKickSetPlay();
    default:
        return nullptr; // play on: the attack runs
    }
}

// Worked example: ball (0, 0), goal (-10, 0), distance 2.6 give toGoal (-1, 0), point (-2.6, 0)
// and heading atan2(0, 1) = 0, facing +x back toward the ball.
Pose2D SetPlay::pointTowardGoal(const Vector2<double> &ball, const Vector2<double> &goal, double distance) {
    Vector2<double> toGoal = goal - ball;
    // With the ball on the goal centre no direction exists, so the ball itself with heading 0 is
    // returned instead of normalising a zero vector.
    if (toGoal.abs() == 0.0) {
        return Pose2D(0.0, ball.x, ball.y);
    }
    toGoal.normalize();
    const Vector2<double> point = ball + toGoal * distance;
    // Facing the ball is facing away from the goal.
    return Pose2D(std::atan2(-toGoal.y, -toGoal.x), point.x, point.y);
}

void SetPlay::goToDelaunayPositioning(modeling::Modeling &modeling) {
    // Cleared first so that without a factory no stale request remains.
    movementRequest.reset();
    if (factory != nullptr) {
        delegateTo(factory->getNavigateToStaticPosition(), modeling);
    }
}

void SetPlay::goToBarrierPositioning(modeling::Modeling &modeling) {
    walkTo(modeling, pointTowardGoal(ballOf(modeling), ownGoalOf(modeling), BARRIER_DISTANCE));
}

Pose2D SetPlay::calculateReceiverPositioning(const modeling::Modeling &modeling) const {
    return pointTowardGoal(ballOf(modeling), theirGoalOf(modeling), RECEIVER_DISTANCE);
}

void SetPlay::goToReceiverPositioning(modeling::Modeling &modeling) {
    walkTo(modeling, calculateReceiverPositioning(modeling));
}

void SetPlay::goToTheirKickOffPositioning(modeling::Modeling &modeling) {
    playSide = modeling.getWorldModel().getOurPlaySide();
    // Mirror factor: x is positive when we play on the right, e.g. player 10 goes to (3, 0.5) on
    // the right and (-3, 0.5) otherwise.
    const double sign = playSide == representations::PlaySide::RIGHT ? 1.0 : -1.0;
    switch (modeling.getAgentNumber()) {
    case 11:
        walkTo(modeling, Pose2D(0.0, sign * 2.3, 0.0));
        break;
    case 10:
        walkTo(modeling, Pose2D(0.0, sign * 3.0, 0.5));
        break;
    case 9:
        walkTo(modeling, Pose2D(0.0, sign * 3.0, -0.5));
        break;
    default:
        walkTo(modeling, Pose2D(0.0, 0.0, 0.0));
    }
}

void SetPlay::kickToward(modeling::Modeling &modeling, const Vector2<double> &target) {
    // Reset before the factory check for the same reason as in goToDelaunayPositioning; the
    // KickBehavior comes from the factory, so its target is set on every call before it runs.
    movementRequest.reset();
    if (factory == nullptr) {
        return;
    }
    KickBehavior &kick = factory->getKickBehavior();
    kick.setTarget(target);
    delegateTo(kick, modeling);
}

void SetPlay::walkTo(modeling::Modeling &modeling, const Pose2D &target) {
    movementRequest.reset();
    if (factory == nullptr) {
        return;
    }
    NavigateToPosition &navigate = factory->getNavigatePosition();
    navigate.setTarget(target);
    delegateTo(navigate, modeling);
}

// Only x and y of the ball pose are kept; the heading is dropped.
Vector2<double> SetPlay::ballOf(const modeling::Modeling &modeling) {
    const Pose2D &ball = modeling.getWorldModel().getBall().getPosition();
    return Vector2<double>(ball.translationX, ball.translationY);
}

Vector2<double> SetPlay::theirGoalOf(const modeling::Modeling &modeling) {
    const auto goal = modeling.getWorldModel().getTheirGoalPosition();
    return Vector2<double>(goal.x, goal.y);
}

Vector2<double> SetPlay::ownGoalOf(const modeling::Modeling &modeling) {
    const auto goal = modeling.getWorldModel().getOwnGoalPosition();
    return Vector2<double>(goal.x, goal.y);
}

} // namespace behavior
} // namespace decision_making
