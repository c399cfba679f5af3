#include "decision_making/behavior/AttackBehavior.h"

#include <cmath>
#include <vector>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/kick_behavior/ClearKickTarget.h"
#include "decision_making/behavior/kick_behavior/KickManager.h"
#include "decision_making/behavior/kick_behavior/OpenGoalTarget.h"
#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

namespace {

using tesmera_lib::math::Vector2;

// Players who take no far kick while they have teammates: 4 and 5, and 7 and
// 8, whose robot type's far kick sends the ball under 2 m and falls, where
// dribbling moves it on without a fall. They do shoot from near the goal,
// with the standing kick.
bool keepsTheBall(int agentNumber) {
    return agentNumber == 4 || agentNumber == 5 || agentNumber == 7 || agentNumber == 8;
}

Vector2<double> ballOf(const modeling::WorldModel &world) {
    const auto &ball = world.getBall().getPosition();
    return Vector2<double>(ball.translationX, ball.translationY);
}

// A ball in front of the goal mouth, within the standing kick's reach of the
// goal: a shot. Beside the mouth or on the line, a kick at the goal would go
// at a slant past the post (and its pose may be behind the line): dribble.
bool isShot(const Vector2<double> &ball, const Vector2<double> &goal) {
    return (goal - ball).abs() <= kick_behavior::KickManager::STANDING_KICK_REACH &&
           std::fabs(ball.y - goal.y) <= kick_behavior::OpenGoalTarget::GOAL_HALF_WIDTH &&
           goal.x - ball.x >= AttackBehavior::SHOT_MIN_DEPTH;
}

} // namespace

void AttackBehavior::behave(modeling::Modeling &modeling) {
    if (factory == nullptr) {
        movementRequest.reset();
        return;
    }
    const bool closest = modeling.getWorldModel().selfIsClosestToBall();
    const bool wasKicking = kicking;
    kicking = closest && isKickable(modeling);
    if (!closest) {
        delaunayPositioningFunc(modeling);
    } else if (kicking) {
        kick(modeling, wasKicking);
    } else if (isCloseToBall(modeling)) {
        dribble(modeling);
    } else {
        navigate(modeling);
    }
}

bool AttackBehavior::isKickable(const modeling::Modeling &modeling) const {
    const modeling::WorldModel &world = modeling.getWorldModel();
    if (world.getTeammates().empty()) {
        return true;
    }
    const auto goal = world.getTheirGoalPosition();
    const auto &self = world.getSelf().getPosition();
    const bool nearGoal = std::hypot(goal.x - self.translationX, goal.y - self.translationY) < NO_KICK_GOAL_DISTANCE;
    const bool shot = isShot(ballOf(world), Vector2<double>(goal.x, goal.y));
    if (nearGoal && !shot) {
        return false;
    }
    const double clearance = kicking ? KICK_CLEARANCE_KEPT : KICK_CLEARANCE;
    for (const auto &entry : world.getOpponentsFromSelf()) {
        if (!entry.second->isFallen()) {
            return entry.first >= clearance && (shot || !keepsTheBall(modeling.getAgentNumber()));
        }
    }
    return false;
}

bool AttackBehavior::isCloseToBall(const modeling::Modeling &modeling) const {
    return modeling.getWorldModel().getDistanceSelfToBall() < CLOSE_TO_BALL_DISTANCE;
}

void AttackBehavior::kick(modeling::Modeling &modeling, bool continuing) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const auto goal = world.getTheirGoalPosition();
    std::vector<Vector2<double>> upright;
    for (const auto &entry : world.getOpponentsFromSelf()) {
        if (!entry.second->isFallen()) {
            const auto position = entry.second->getPosition();
            upright.emplace_back(position.translationX, position.translationY);
        }
    }
    const Vector2<double> ball = ballOf(world);
    const Vector2<double> goalCentre(goal.x, goal.y);
    const bool shot = isShot(ball, goalCentre);
    const Vector2<double> fresh = shot ? kick_behavior::OpenGoalTarget::choose(ball, goalCentre, upright)
                                       : kick_behavior::ClearKickTarget::choose(ball, goalCentre, upright);
    const bool sameKick = continuing && shot == shooting;
    kickTarget = sameKick ? kick_behavior::ClearKickTarget::held(ball, fresh, kickTarget, upright) : fresh;
    shooting = shot;
    KickBehavior &kickBehavior = factory->getKickBehavior();
    kickBehavior.setTarget(kickTarget);
    delegateTo(kickBehavior, modeling);
}

void AttackBehavior::dribble(modeling::Modeling &modeling) {
    delegateTo(factory->getDribbleBall(), modeling);
}

void AttackBehavior::navigate(modeling::Modeling &modeling) {
    // This cycle's request: the potential-field navigation's own is only
    // refreshed when NavigateToPosition hands it a long trip, so adopting
    // it could replay an old cycle's walk.
    delegateTo(factory->getNavigateToBall(), modeling);
}

void AttackBehavior::delaunayPositioningFunc(modeling::Modeling &modeling) {
    delegateTo(factory->getNavigateToStaticPosition(), modeling);
}

} // namespace behavior
} // namespace decision_making
