/*
 * Walks toward a target point by following the direction of a potential field rebuilt on every
 * cycle from the target and nearby players. behave reduces the own pose to a point, and
 * calculateFieldDirection fills the field and stores its direction. behave then turns that
 * field-frame direction into a robot-frame walk command. The command's heading is driven toward
 * the direction, and its size is limited by the sprint set.
 */
#include "decision_making/behavior/PotentialFieldNavigation.h"

#include <cmath>
#include <vector>

#include "modeling/Modeling.h"
#include "representations/FinitePose.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;

namespace {

PotentialFieldNavigation::Vector2 planar(const Pose2D &pose) {
    return PotentialFieldNavigation::Vector2(pose.translationX, pose.translationY);
}

// The players' positions, in the list's order.
template <typename List> std::vector<PotentialFieldNavigation::Vector2> positionsOf(const List &players) {
    std::vector<PotentialFieldNavigation::Vector2> positions;
    for (const auto &entry : players) {
        // The lists are iterated as key-value pairs, with the player as the value.
        positions.push_back(planar(entry.second->getPosition()));
    }
    return positions;
}

} // namespace

PotentialFieldNavigation::PotentialFieldNavigation(
    BehaviorFactory *factory, const potential_field_navigation::PotentialFieldParameters &parameters)
    : Behavior(factory), field(parameters) {}

PotentialFieldNavigation::Vector2 PotentialFieldNavigation::calculateFieldDirection(const Vector2 &point,
                                                                                 const modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    // Cleared first, so no target or player from the previous cycle remains in the field.
    field.clear();
    field.addTarget(target);
    const auto goal = world.getTheirGoalPosition();
    const bool onChanceAtGoal =
        (point - Vector2(goal.x, goal.y)).abs() < GOAL_NEIGHBOURHOOD && world.selfIsClosestToBall();
    if (!onChanceAtGoal) {
        const Vector2 toTarget = target - point;
        field.addOpponentsNear(positionsOf(world.getOpponentsFromSelf()), point, toTarget, OPPONENT_INFLUENCE_RADIUS);
        field.addTeammatesNear(positionsOf(world.getTeammatesFromSelf()), point, toTarget, TEAMMATE_INFLUENCE_RADIUS);
    }
    fieldDirection = field.calculateFieldDirection(point);
    return fieldDirection;
}

void PotentialFieldNavigation::behave(modeling::Modeling &modeling) {
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    if (!representations::isFinitePose(self)) {
        movementRequest.reset();
        return;
    }
    const Vector2 direction = calculateFieldDirection(planar(self), modeling);
    // The robot turns toward the field direction, so it ends up walking forward along it.
    const double turn = navigationHelper.controlAngle(std::atan2(direction.y, direction.x), self.psi);
    const double c = std::cos(self.psi);
    const double s = std::sin(self.psi);
    // Rotates the field direction by -psi into the robot frame. With psi = π/2, the field
    // direction (0, 1) becomes (1, 0), straight ahead.
    const Pose2D command(turn, c * direction.x + s * direction.y, c * direction.y - s * direction.x);
    movementRequest =
        walkRequestOrNone(navigationHelper.saturateWalkVelocity(command, control::WalkMode::SPRINT),
                          control::WalkMode::SPRINT);
}

} // namespace behavior
} // namespace decision_making
