/*
 * Gives each of our players a role, either a slot of the default formation or the marking of an
 * opponent, and stores the result in the world model. selectRolesAndAssign gathers the teammates
 * and self by number and takes the default formation's places as targets. It swaps the slot
 * nearest each marking point for that point, then lets SCRAMByMMDR match players to targets.
 * decideWhoMarks fills opponentsToMark, which the assignment reads right afterwards.
 */
#include "decision_making/positioning/role_assignment/MarkingSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "decision_making/positioning/role_assignment/SCRAMByMMDR.h"
#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

using representations::OtherPlayer;
using tesmera_lib::math::Vector2;
using tesmera_lib::math::Vector3;

namespace {

Vector2<double> planar(const OtherPlayer &player) {
    return Vector2<double>(player.getPosition().translationX, player.getPosition().translationY);
}

// Role ids above 10 are marking roles, and the slots in KEPT_SLOTS are never given up.
bool mayBecomeMarking(int role) {
    return role <= 10 && std::find(std::begin(MarkingSystem::KEPT_SLOTS), std::end(MarkingSystem::KEPT_SLOTS), role) ==
                             std::end(MarkingSystem::KEPT_SLOTS);
}

} // namespace

MarkingSystem::MarkingSystem(const std::string &folder) : DelaunayPositioning(folder) {}

// The bounds are strict, so a player exactly on a line counts as outside.
bool MarkingSystem::isInsideField(const OtherPlayer &player) {
    const auto &pose = player.getPosition();
    return std::abs(pose.translationX) < modeling::FieldDescription::FIELD_LENGTH / 2 &&
           std::abs(pose.translationY) < modeling::FieldDescription::FIELD_WIDTH / 2;
}

// Returns the point MARKING_DISTANCE from the opponent along the line toward our goal, so the
// marker stands on the goal side.
Vector2<double> MarkingSystem::markingPoint(const OtherPlayer &opponent, const Vector3<double> &ownGoal) {
    const Vector2<double> from = planar(opponent);
    Vector2<double> towardGoal = Vector2<double>(ownGoal.x, ownGoal.y) - from;
    towardGoal.normalize();
    return from + towardGoal * MARKING_DISTANCE;
}

std::vector<const OtherPlayer *> MarkingSystem::decideWhoMarks(const modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const OtherPlayer &closest = world.getOpponentClosestFromBall();
    // The list is rebuilt on each call. It keeps only opponents inside the field whose id matches
    // that of the opponent closest to the ball.
    opponentsToMark.clear();
    for (const OtherPlayer *opponent : world.getOpponents()) {
        if (isInsideField(*opponent) && opponent->getId() == closest.getId()) {
            opponentsToMark.push_back(opponent);
        }
    }
    return opponentsToMark;
}

std::vector<int> MarkingSystem::selectRolesAndAssign(modeling::Modeling &modeling) {
    const std::vector<const OtherPlayer *> marked = decideWhoMarks(modeling);
    modeling::WorldModel &world = modeling.getWorldModel();

    // The players known, by uniform number.
    std::vector<std::pair<int, Vector2<double>>> players;
    for (const OtherPlayer *teammate : world.getTeammates()) {
        players.emplace_back(teammate->getId(), planar(*teammate));
    }
    const auto &self = world.getSelf().getPosition();
    players.emplace_back(modeling.getAgentNumber(), Vector2<double>(self.translationX, self.translationY));
    // Sorted by number, so agent index i given to SCRAM is players[i].
    std::sort(players.begin(), players.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Vector2<double>> agents;
    for (const auto &player : players) {
        agents.push_back(player.second);
    }

    std::vector<Vector2<double>> targets;
    for (const auto &place : getTeamPosition(modeling)) {
        targets.emplace_back(place.x, place.y);
    }
    // Role id j starts out as slot j of the default formation.
    std::vector<int> roleIds(targets.size());
    for (std::size_t j = 0; j < roleIds.size(); ++j) {
        roleIds[j] = static_cast<int>(j);
    }
    // The marker takes the place of the slot nearest its marking point.
    for (auto opponent = marked.rbegin(); opponent != marked.rend() && targets.size() > 1; ++opponent) {
        const Vector2<double> point = markingPoint(**opponent, world.getOwnGoalPosition());
        std::size_t replaced = 1;
        double nearest = (targets[1] - point).abs();
        for (std::size_t j = 2; j < targets.size(); ++j) {
            const double distance = (targets[j] - point).abs();
            if (distance < nearest && mayBecomeMarking(roleIds[j])) {
                replaced = j;
                nearest = distance;
            }
        }
        targets[replaced] = point;
        roleIds[replaced] = 10 + (*opponent)->getId();
    }

    SCRAMByMMDR scram(agents, targets);
    scram.solvePriority(roleIds);
    constexpr int NONE = -1;
    std::vector<int> roles(TEAM_SIZE, NONE);
    std::vector<bool> roleTaken(roleIds.size(), false);
    for (const Assignment &assignment : scram.mmdrSolve()) {
        const int number = players[static_cast<std::size_t>(assignment.agent)].first;
        // Numbers outside 1 to TEAM_SIZE get no entry, and their target stays free for the fill
        // below.
        if (number >= 1 && number <= TEAM_SIZE) {
            roles[static_cast<std::size_t>(number - 1)] = roleIds[static_cast<std::size_t>(assignment.target)];
            roleTaken[static_cast<std::size_t>(assignment.target)] = true;
        }
    }
    // Each number still without a role takes the lowest-indexed free role id, in number order. For
    // example, if targets 3 and 7 are free, the first unassigned number gets roleIds[3].
    std::size_t leftOver = 0;
    for (int &role : roles) {
        if (role != NONE) {
            continue;
        }
        while (leftOver < roleIds.size() && roleTaken[leftOver]) {
            ++leftOver;
        }
        if (leftOver < roleIds.size()) {
            role = roleIds[leftOver];
            roleTaken[leftOver] = true;
        }
    }
    // Role ids are unique, so at most one entry holds 0; whoever got it trades with player 1, so
    // role 0 ends up with player 1 whenever it was given out.
    for (std::size_t k = 1; k < roles.size(); ++k) {
        if (roles[k] == 0) {
            std::swap(roles[k], roles[0]);
        }
    }
    world.updateMyRoleAssignmentVector(roles);
    return roles;
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
