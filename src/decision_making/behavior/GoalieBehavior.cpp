/*
 * Runs the goalkeeper as a three-step pipeline each cycle. calculateParameters measures distances
 * from the models, changeStates picks LONG_KICK, GO_TO_BALL or POSITION, and perform hands control
 * to the factory's kick or navigation behaviour. The order matters, because both state tests read
 * ballToGoal, selfToBall and calmCounter as set in the same cycle. Only state and calmCounter
 * carry over from one cycle to the next.
 */
#include "decision_making/behavior/GoalieBehavior.h"

#include <cmath>

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

namespace {

double distanceBetween(const Pose2D &pose, double x, double y) {
    return std::hypot(pose.translationX - x, pose.translationY - y);
}

} // namespace

GoalieBehavior::GoalieBehavior(BehaviorFactory *factory) : Behavior(factory) {}

void GoalieBehavior::behave(modeling::Modeling &modeling) {
    // Cleared first, so that without a factory no request from the last cycle is issued again.
    movementRequest.reset();
    calculateParameters(modeling);
    changeStates(modeling);
    perform(modeling);
}

void GoalieBehavior::calculateParameters(const modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    ownGoalCentre = world.getOwnGoalPosition();
    const Pose2D ball = world.getBall().getPosition();
    ballToGoal = distanceBetween(ball, ownGoalCentre.x, ownGoalCentre.y);
    selfToBall = world.getDistanceSelfToBall();
    opponentToGoal = distanceBetween(world.getOpponentClosestFromBall().getPosition(), ownGoalCentre.x, ownGoalCentre.y);
    // Counts consecutive calm cycles, and any cycle with that opponent nearer than CALM_DISTANCE
    // resets the count to 0. ownTeamIsUnderAttack therefore stays true through the first
    // CALM_CYCLES calm cycles.
    calmCounter = opponentToGoal >= CALM_DISTANCE ? calmCounter + 1 : 0;
}

void GoalieBehavior::changeStates(const modeling::Modeling &modeling) {
    // Keeping and hockey are never chosen: every state leads to a clearing
    // kick, the ball or the guard point.
    if ((state == LONG_KICK || state == GO_TO_BALL || state == POSITION) && evaluateLongKick(modeling)) {
        state = LONG_KICK;
    } else {
        // When the clearing test fails, the keeper fetches the ball or guards.
        state = shouldGoToBall(modeling) ? GO_TO_BALL : POSITION;
    }
    // In the own goal kick, the state is LONG_KICK whatever the tests above gave.
    if (modeling.getWorldModel().getPlayMode() == representations::RelativePlayMode::OWN_GOAL_KICK) {
        state = LONG_KICK;
    }
}

bool GoalieBehavior::shouldGoToBall(const modeling::Modeling &modeling) const {
    if (modeling.getWorldModel().getPlayMode() == representations::RelativePlayMode::OWN_GOAL_KICK) {
        return true;
    }
    // Fetches only a ball within GO_TO_BALL_DISTANCE of the goal centre, and only while
    // hasFallenSide is false.
    return ballToGoal < GO_TO_BALL_DISTANCE && selfToBall > 0.0 && !modeling.getAgentModel().hasFallenSide();
}

bool GoalieBehavior::evaluateLongKick(const modeling::Modeling &modeling) const {
    const modeling::WorldModel &world = modeling.getWorldModel();
    if (world.getPlayMode() == representations::RelativePlayMode::OWN_GOAL_KICK) {
        return true;
    }
    const Pose2D velocity = world.getBall().getVelocity();
    const double ballSpeed = std::hypot(velocity.translationX, velocity.translationY);
    // A ball 0.3 m away rolling at 0.1 m/s is cleared once the count reaches CALM_CYCLES. The same
    // ball at 0.25 m/s is not.
    return selfToBall < KICK_REACH && selfToBall > 0.0 && ballSpeed < KICK_BALL_SPEED && !ownTeamIsUnderAttack();
}

Pose2D GoalieBehavior::calculatePosition(const modeling::Modeling &modeling) const {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Vector2<double> goal(world.getOwnGoalPosition().x, world.getOwnGoalPosition().y);
    const Pose2D ball = world.getBall().getPosition();
    const double distance = distanceBetween(ball, goal.x, goal.y);
    // A ball on the goal centre gives no direction: guard the middle.
    const double y = distance > 0.0 ? goal.y + GUARD_RADIUS * (ball.translationY - goal.y) / distance : goal.y;
    // x is fixed at goal.x + GUARD_FORWARD_OFFSET (-14.7 in that example), with heading 0 in the
    // field frame.
    return Pose2D(0.0, goal.x + GUARD_FORWARD_OFFSET, y);
}

void GoalieBehavior::perform(modeling::Modeling &modeling) {
    // With no factory there is nothing to delegate to, and movementRequest stays cleared.
    if (factory == nullptr) {
        return;
    }
    NavigateToPosition &navigate = factory->getNavigatePosition();
    switch (state) {
    case LONG_KICK: {
        KickBehavior &kick = factory->getKickBehavior();
        // Clears toward the field origin.
        kick.setTarget(Vector2<double>(0.0, 0.0));
        delegateTo(kick, modeling);
        break;
    }
    case GO_TO_BALL:
        // The ball's pose is given as the target unchanged, heading field included.
        navigate.setTarget(modeling.getWorldModel().getBall().getPosition());
        delegateTo(navigate, modeling);
        break;
    case POSITION:
        navigate.setTarget(calculatePosition(modeling));
        delegateTo(navigate, modeling);
        break;
    default:
        break;
    }
}

} // namespace behavior
} // namespace decision_making
