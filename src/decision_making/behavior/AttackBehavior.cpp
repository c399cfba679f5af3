#include "decision_making/behavior/AttackBehavior.h"

#include <cmath>
#include <optional>
#include <vector>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/FarKickReceiver.h"
#include "decision_making/behavior/kick_behavior/ClearKickTarget.h"
#include "decision_making/behavior/kick_behavior/KickManager.h"
#include "decision_making/behavior/kick_behavior/OpenGoalTarget.h"
#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

namespace {

using tesmera_lib::math::Vector2;

Vector2<double> ballOf(const modeling::WorldModel &world) {
    const auto &ball = world.getBall().getPosition();
    return Vector2<double>(ball.translationX, ball.translationY);
}

std::vector<Vector2<double>> uprightOpponents(const modeling::WorldModel &world) {
    std::vector<Vector2<double>> upright;
    for (const auto &entry : world.getOpponentsFromSelf()) {
        if (!entry.second->isFallen()) {
            const auto position = entry.second->getPosition();
            upright.emplace_back(position.translationX, position.translationY);
        }
    }
    return upright;
}

// A ball in front of the goal mouth, within the standing kick's reach of the
// goal: a shot. Beside the mouth or on the line, a kick at the goal would go
// at a slant past the post (and its pose may be behind the line): dribble.
bool isShot(const Vector2<double> &ball, const Vector2<double> &goal) {
    return (goal - ball).abs() <= kick_behavior::KickManager::STANDING_KICK_REACH &&
           std::fabs(ball.y - goal.y) <= kick_behavior::OpenGoalTarget::GOAL_HALF_WIDTH &&
           goal.x - ball.x >= AttackBehavior::SHOT_MIN_DEPTH;
}

// Where the teammate going for the ball (FarKickReceiver::kickerOf, 0:
// none) will far-kick it, as it would choose from this player's estimates;
// none when it keeps the ball or the ball lies near the goal, where it
// dribbles or shoots.
std::optional<Vector2<double>> teammatesFarKickTarget(const modeling::WorldModel &world, int kicker) {
    if (kicker == 0 || kicker == 1 || AttackBehavior::keepsTheBall(kicker)) {
        return std::nullopt;
    }
    const auto goal = world.getTheirGoalPosition();
    const Vector2<double> goalCentre(goal.x, goal.y);
    const Vector2<double> ball = ballOf(world);
    if ((goalCentre - ball).abs() < AttackBehavior::NO_KICK_GOAL_DISTANCE) {
        return std::nullopt;
    }
    return kick_behavior::ClearKickTarget::choose(ball, goalCentre, uprightOpponents(world));
}

} // namespace

bool AttackBehavior::keepsTheBall(int agentNumber) {
    return agentNumber == 4 || agentNumber == 5 || agentNumber == 7 || agentNumber == 8;
}

void AttackBehavior::behave(modeling::Modeling &modeling) {
    if (factory == nullptr) {
        movementRequest.reset();
        return;
    }
    const bool closest = modeling.getWorldModel().selfIsClosestToBall();
    const bool wasKicking = kicking;
    kicking = closest && isKickable(modeling);
    if (!closest) {
        position(modeling);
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
    const std::vector<Vector2<double>> upright = uprightOpponents(world);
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

void AttackBehavior::position(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const int self = modeling.getAgentNumber();
    // A player that never receives skips working out a teammate's kick.
    const int kicker = FarKickReceiver::mayReceive(self) ? FarKickReceiver::kickerOf(world, self) : 0;
    Vector2<double> landing;
    if (!receiver.update(world, self, kicker, teammatesFarKickTarget(world, kicker), landing)) {
        delaunayPositioningFunc(modeling);
        return;
    }
    NavigateToPosition &navigate = factory->getNavigatePosition();
    navigate.setTarget(tesmera_lib::math::Pose2D(0.0, landing.x, landing.y));
    delegateTo(navigate, modeling);
}

void AttackBehavior::delaunayPositioningFunc(modeling::Modeling &modeling) {
    delegateTo(factory->getNavigateToStaticPosition(), modeling);
}

} // namespace behavior
} // namespace decision_making
