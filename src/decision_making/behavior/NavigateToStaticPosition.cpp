/*
 * Picks a walking target from this player's entry in the synchronized role vector and passes it to
 * the factory's NavigateToPosition. getTarget branches on that role. Values above
 * VotingSystem::LAST_SLOT mark the opponent whose number is the excess. Values inside the
 * formation list index DelaunayPositioning's team positions. Anything else keeps the current
 * position. The formation reader is built once, in the constructor, from the given folder.
 */
#include "decision_making/behavior/NavigateToStaticPosition.h"

#include <vector>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/positioning/role_assignment/MarkingSystem.h"
#include "decision_making/positioning/role_assignment/VotingSystem.h"
#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;

NavigateToStaticPosition::NavigateToStaticPosition(BehaviorFactory *factory, const std::string &formationFolder)
    : Behavior(factory), positioning(formationFolder) {}

Pose2D NavigateToStaticPosition::getStrategicPosition(const modeling::Modeling &modeling) {
    return positioning.getAgentPosition(modeling);
}

int NavigateToStaticPosition::roleOf(const modeling::Modeling &modeling) {
    const int index = modeling.getAgentNumber() - 1;
    const std::vector<int> roles = modeling.getWorldModel().getSynchronizedRoleAssignmentVector();
    // An agent number outside the vector falls back to its own index: player 3 with an empty
    // vector gets role 2.
    if (index < 0 || index >= static_cast<int>(roles.size())) {
        return index;
    }
    return roles[static_cast<std::size_t>(index)];
}

Pose2D NavigateToStaticPosition::markingTarget(const modeling::Modeling &modeling, int opponentNumber) const {
    using positioning::role_assignment::MarkingSystem;
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D &self = world.getSelf().getPosition();
    // By default the player stays at its own position with heading 0, unless a matching opponent
    // inside the field is found.
    Pose2D target(0.0, self.translationX, self.translationY);
    // The marking id names the opponent by its uniform number, not by its
    // place in the list of opponents (getOpponent counts the relevant ones).
    for (const representations::OtherPlayer *opponent : world.getOpponents()) {
        // When several entries match, the last one's marking point is kept.
        if (opponent->getId() == opponentNumber && MarkingSystem::isInsideField(*opponent)) {
            const auto point = MarkingSystem::markingPoint(*opponent, world.getOwnGoalPosition());
            target.translationX = point.x;
            target.translationY = point.y;
        }
    }
    return target;
}

Pose2D NavigateToStaticPosition::getTarget(const modeling::Modeling &modeling) {
    const int role = roleOf(modeling);
    if (role > positioning::role_assignment::VotingSystem::LAST_SLOT) {
        // The excess over LAST_SLOT is the opponent's uniform number, passed on as the id to
        // match.
        return markingTarget(modeling, role - positioning::role_assignment::VotingSystem::LAST_SLOT);
    }
    const auto places = positioning.getTeamPosition(modeling);
    // A negative role, or one past the end of the formation list, leaves the player where it
    // stands.
    if (role < 0 || role >= static_cast<int>(places.size())) {
        return modeling.getWorldModel().getSelf().getPosition();
    }
    Pose2D target(0.0, places[static_cast<std::size_t>(role)].x, places[static_cast<std::size_t>(role)].y);
    if (role == ON_BALL_ENTRY) {
        // The setback is along field x, so the on-ball slot stands 0.75 m toward lower x than its
        // formation place.
        target.translationX -= ON_BALL_SETBACK;
    }
    return target;
}

void NavigateToStaticPosition::behave(modeling::Modeling &modeling) {
    // Reset first, so a missing factory leaves no stale request from an earlier cycle.
    movementRequest.reset();
    if (factory == nullptr) {
        return;
    }
    NavigateToPosition &navigate = factory->getNavigatePosition();
    navigate.setTarget(getTarget(modeling));
    delegateTo(navigate, modeling);
}

} // namespace behavior
} // namespace decision_making
