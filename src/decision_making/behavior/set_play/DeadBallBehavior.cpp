/*
 * Chooses one action per cycle from the world model's play mode. It either copies the
 * BeamBehavior's beam request, kicks with the factory's KickBehavior, or walks with
 * NavigatePosition to a formation, capped formation, defensive or barrier place. behave is the
 * only entry point. goToCappedFormation, walkTo and kickToward each run a factory behaviour
 * through delegateTo and are reached only after behave has checked the factory. The formation and
 * defence positionings are both built from the same folder at construction.
 */
#include "decision_making/behavior/set_play/DeadBallBehavior.h"

#include <algorithm>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/set_play/SetPlay.h"
#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {

using representations::RelativePlayMode;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

DeadBallBehavior::DeadBallBehavior(BehaviorFactory *factory, const std::string &formationFolder)
    : Behavior(factory), formation(formationFolder), defense(formationFolder) {}

// Worked example: player 10 with x 1.0 and limit 0 gets min(1.0, -1.5) = -1.5; player 7 with limit
// -1 gets at most -3.3; player 3 keeps x unchanged.
double DeadBallBehavior::capX(int agentNumber, double x, double limit) {
    if (agentNumber >= 9) {
        return std::min(x, limit - FORWARD_CAP_MARGIN);
    }
    if (agentNumber >= 6) {
        return std::min(x, limit - MIDFIELD_CAP_MARGIN);
    }
    return x;
}

void DeadBallBehavior::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const int playMode = world.getPlayMode();
    // Cleared first so that a mode that moves nothing (play on, direct free kicks) leaves no stale
    // walk behind; the beam request is cleared only where beams are refused, so a beaming mode
    // keeps it even without a factory.
    movementRequest.reset();
    if (!RelativePlayMode::acceptsBeams(playMode)) {
        beamRequest.reset();
    }
    if (factory == nullptr) {
        return;
    }
    const auto goal = world.getTheirGoalPosition();
    const Vector2<double> theirGoal(goal.x, goal.y);
    const bool closest = world.selfIsClosestToBall();
    switch (playMode) {
    case RelativePlayMode::BEFORE_KICK_OFF:
    case RelativePlayMode::OWN_GOAL:
    case RelativePlayMode::OPPONENT_GOAL: {
        BeamBehavior &beam = factory->getBeamBehavior();
        beam.behave(modeling);
        beamRequest = beam.getBeamRequest();
        break;
    }
    case RelativePlayMode::OWN_KICK_OFF:
        if (closest) {
            // The kick target is their goal centre shifted by KICK_OFF_SIDE_OFFSET in -y, e.g. a
            // goal centre at y 0 gives a target at y -5.
            kickToward(modeling, theirGoal - Vector2<double>(0.0, KICK_OFF_SIDE_OFFSET));
        } else {
            goToCappedFormation(modeling, 0.0);
        }
        break;
    case RelativePlayMode::OPPONENT_KICK_OFF:
        goToCappedFormation(modeling, -1.0);
        break;
    case RelativePlayMode::GAME_OVER:
    case RelativePlayMode::NONE:
        goToCappedFormation(modeling, 0.0);
        break;
    case RelativePlayMode::PLAY_ON:
    case RelativePlayMode::OWN_DIRECT_FREE_KICK:
    case RelativePlayMode::OPPONENT_DIRECT_FREE_KICK:
        break;
    case RelativePlayMode::OWN_KICK_IN:
    case RelativePlayMode::OWN_CORNER_KICK:
    case RelativePlayMode::OWN_OFFSIDE:
    case RelativePlayMode::OWN_FREE_KICK:
        if (closest) {
            kickToward(modeling, theirGoal);
        } else {
            walkTo(modeling, formation.getAgentPosition(modeling));
        }
        break;
    case RelativePlayMode::OWN_GOAL_KICK:
        walkTo(modeling, formation.getAgentPosition(modeling));
        break;
    default:
        // Reached by every mode not listed above, such as the opponent's kick-ins, corners, goal
        // kicks, offsides and free kicks: the closest player stands BARRIER_DISTANCE from the ball
        // toward our goal, facing the ball, and the others take the defensive formation place.
        if (closest) {
            const Pose2D &ball = world.getBall().getPosition();
            const auto ownGoal = world.getOwnGoalPosition();
            walkTo(modeling, SetPlay::pointTowardGoal(Vector2<double>(ball.translationX, ball.translationY),
                                                      Vector2<double>(ownGoal.x, ownGoal.y),
                                                      SetPlay::BARRIER_DISTANCE));
        } else {
            walkTo(modeling, defense.getAgentPosition(modeling));
        }
    }
}

void DeadBallBehavior::goToCappedFormation(modeling::Modeling &modeling, double limit) {
    // Only the x of the formation place is capped; y and heading come straight from the formation.
    Pose2D target = formation.getAgentPosition(modeling);
    target.translationX = capX(modeling.getAgentNumber(), target.translationX, limit);
    walkTo(modeling, target);
}

void DeadBallBehavior::walkTo(modeling::Modeling &modeling, const Pose2D &target) {
    NavigateToPosition &navigate = factory->getNavigatePosition();
    navigate.setTarget(target);
    delegateTo(navigate, modeling);
}

void DeadBallBehavior::kickToward(modeling::Modeling &modeling, const Vector2<double> &target) {
    KickBehavior &kick = factory->getKickBehavior();
    kick.setTarget(target);
    delegateTo(kick, modeling);
}

} // namespace behavior
} // namespace decision_making
