/*
 * Runs the team's role vote. receiveRoleAssignVectors copies the model's proposals and puts this
 * player's own in its place, and generateSyncRoleVector votes over that copy. vote tallies each
 * entry and returns the per-entry winners when they already form a permutation. Otherwise it mends
 * them in three passes that share the result and taken arrays: the best-supported holder keeps
 * each role, then players take free slots from their own tallies, then the lowest free slots.
 */
#include "decision_making/positioning/role_assignment/VotingSystem.h"

#include <algorithm>
#include <utility>

#include "modeling/PositioningModel.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

namespace {

// An unsigned copy of the team size for comparing with sizes and for indexing.
constexpr std::size_t TEAM = static_cast<std::size_t>(VotingSystem::TEAM_SIZE);

// Valid ids are 0 ... 21.
bool isRole(int role) {
    return role >= 0 && role <= VotingSystem::MAX_ROLE;
}

// No upper bound here: every caller checks isRole first.
bool isMarking(int role) {
    return role > VotingSystem::LAST_SLOT;
}

// The roles named for one entry with how often, in order of first mention.
std::vector<std::pair<int, int>> tally(const std::vector<std::vector<int>> &proposals, std::size_t entry) {
    std::vector<std::pair<int, int>> counts;
    for (const auto &proposal : proposals) {
        // Such a proposal casts no vote, so an entry's total can be below the number of proposals.
        if (proposal.size() != TEAM) {
            continue;
        }
        const int role = proposal[entry];
        // The linear search appends new roles at the end, keeping the first-mention order that
        // byVotes keeps on a tie.
        auto found = std::find_if(counts.begin(), counts.end(), [role](const auto &c) { return c.first == role; });
        if (found == counts.end()) {
            counts.emplace_back(role, 1);
        } else {
            ++found->second;
        }
    }
    return counts;
}

// Most votes first; a stable sort keeps the first mentioned ahead on a tie.
void byVotes(std::vector<std::pair<int, int>> &counts) {
    std::stable_sort(counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
}

} // namespace

void VotingSystem::receiveRoleAssignVectors(const modeling::PositioningModel &model, int agentNumber) {
    // The stored proposals are replaced wholesale on every call.
    proposals = model.getTeammatesRoleAssignmentVector();
    const std::vector<int> own = model.getMyRoleAssignmentVector();
    // The own proposal goes in only when it has eleven entries and the model holds eleven
    // proposals; otherwise the model's copy stands as it is.
    if (agentNumber >= 1 && agentNumber <= TEAM_SIZE && own.size() == TEAM &&
        proposals.size() == TEAM) {
        proposals[static_cast<std::size_t>(agentNumber - 1)] = own;
    }
}

std::vector<int> VotingSystem::generateSyncRoleVector() const {
    return vote(proposals);
}

bool VotingSystem::isPermutationOfRoles(const std::vector<int> &roles) {
    if (roles.size() != TEAM || !std::all_of(roles.begin(), roles.end(), isRole) ||
        std::count_if(roles.begin(), roles.end(), isMarking) > 1) {
        return false;
    }
    std::vector<int> sorted = roles;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

std::vector<int> VotingSystem::vote(const std::vector<std::vector<int>> &proposals) {
    // Identity roles: player i + 1 takes slot i.
    if (std::none_of(proposals.begin(), proposals.end(), [](const auto &p) { return p.size() == TEAM; })) {
        std::vector<int> slots(TEAM);
        for (std::size_t i = 0; i < TEAM; ++i) {
            slots[i] = static_cast<int>(i);
        }
        return slots;
    }
    std::vector<std::vector<std::pair<int, int>>> counts(TEAM);
    std::vector<int> winner(TEAM);
    std::vector<int> support(TEAM);
    for (std::size_t entry = 0; entry < TEAM; ++entry) {
        counts[entry] = tally(proposals, entry);
        byVotes(counts[entry]);
        // front() has an element, because at least one proposal has eleven entries and so votes in
        // every entry.
        winner[entry] = counts[entry].front().first;
        support[entry] = counts[entry].front().second;
    }
    if (isPermutationOfRoles(winner)) {
        return winner;
    }

    // 1. Keep each role once: with the most support, and only one marking role.
    constexpr int NONE = -1;
    std::vector<int> result(TEAM, NONE);
    // One flag for each id from 0 to MAX_ROLE, marking roles included.
    std::vector<bool> taken(static_cast<std::size_t>(MAX_ROLE) + 1, false);
    bool marking = false;
    for (std::size_t entry = 0; entry < TEAM; ++entry) {
        const int role = winner[entry];
        if (!isRole(role) || taken[static_cast<std::size_t>(role)] || (isMarking(role) && marking)) {
            continue;
        }
        std::size_t best = entry;
        // Only later entries are scanned: an earlier one with this role would already have taken
        // it. The comparison is strict, so on equal support the lowest entry keeps the role. With
        // entries 2 and 5 both winning role 4 on supports 3 and 5, entry 5 gets it and entry 2
        // stays NONE.
        for (std::size_t other = entry + 1; other < TEAM; ++other) {
            if (winner[other] == role && support[other] > support[best]) {
                best = other;
            }
        }
        result[best] = role;
        taken[static_cast<std::size_t>(role)] = true;
        marking = marking || isMarking(role);
    }
    // 2. The players left take the free slot their own votes named most.
    for (std::size_t entry = 0; entry < TEAM; ++entry) {
        if (result[entry] != NONE) {
            continue;
        }
        for (const auto &[role, votes] : counts[entry]) {
            // Only formation slots are taken here, never a marking role.
            if (role >= 0 && role <= LAST_SLOT && !taken[static_cast<std::size_t>(role)]) {
                result[entry] = role;
                taken[static_cast<std::size_t>(role)] = true;
                break;
            }
        }
    }
    // 3. The rest take the free slots in ascending order.
    int slot = 0;
    for (std::size_t entry = 0; entry < TEAM; ++entry) {
        if (result[entry] != NONE) {
            continue;
        }
        // Each taken role went to exactly one entry, so there are at least as many free slots as
        // entries still NONE. The counter only moves forward because the slots are filled in
        // ascending order.
        while (taken[static_cast<std::size_t>(slot)]) {
            ++slot;
        }
        result[entry] = slot;
        taken[static_cast<std::size_t>(slot)] = true;
    }
    return result;
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
