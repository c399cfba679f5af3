/*
 * Keeps the role proposals the team exchanges. The constructor fills every heard proposal and the
 * synchronised vector with slots in order. update files each valid teammate message's proposal
 * under its sender and records once and for all that player 11 has spoken.
 */
#include "modeling/PositioningModel.h"

#include <numeric>

#include "representations/HearData.h"

namespace modeling {

namespace {

// The identity assignment [0, 1, ..., TEAM_SIZE - 1]: player n takes slot n - 1.
std::vector<int> slotsInOrder() {
    std::vector<int> slots(PositioningModel::TEAM_SIZE);
    std::iota(slots.begin(), slots.end(), 0);
    return slots;
}

} // namespace

PositioningModel::PositioningModel()
    : teammatesRoleAssignmentVectors(TEAM_SIZE, slotsInOrder()), synchronizedRoleAssignmentVector(slotsInOrder()) {}

void PositioningModel::update(const representations::HearData &message, const std::string &teamName) {
    const int sender = message.getUniformNumber();
    // Sender 1 is turned away with the rest because the goalkeeper sends no proposal. An empty
    // text, a number outside 2 ... 11 or another team's name also changes nothing, not even the
    // synchronisation flag.
    if (message.getMessage().empty() || sender < 2 || sender > TEAM_SIZE || message.getTeam() != teamName) {
        return;
    }
    std::vector<int> proposal = message.getRoleAssigment();
    // A proposal of any other length keeps the sender's last one in place. For example, a full one
    // from player 7 replaces entry 6.
    if (proposal.size() == static_cast<std::size_t>(TEAM_SIZE)) {
        teammatesRoleAssignmentVectors[static_cast<std::size_t>(sender - 1)] = std::move(proposal);
    }
    // Player 11 speaks last in the message round: from then on every player
    // has had its turn.
    synchronizationStarted = synchronizationStarted || sender == TEAM_SIZE;
}

} // namespace modeling
