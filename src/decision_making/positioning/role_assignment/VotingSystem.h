#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_VOTINGSYSTEM_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_VOTINGSYSTEM_H

#include <vector>

namespace modeling {
class PositioningModel;
}

namespace decision_making {
namespace positioning {
namespace role_assignment {

// The team's vote on who takes which role. Every player holds eleven
// proposals, one per uniform number (entry i of a proposal: the role of
// player i + 1); each entry of the result goes to the role most proposals
// name for it, the one heard first in player order on a tie.
//
// Voted entry by entry, two players can win one role and a role can stay
// without a player. The vote therefore mends its result into a permutation
// of the roles in use:
// 1. a role won by several players stays with the one most proposals gave
//    it to (the lowest number on a tie); a marking role (11 and above) is
//    kept only once, the first in player order: the team marks one opponent;
//    an id no role has (below 0, above MAX_ROLE) is dropped;
// 2. each player left without a role, in number order, takes the role most
//    of its own votes named that is still free (a formation slot, 0 ... 10);
// 3. the players still left take the free slots in ascending order.
// With a marking role kept one slot stays free: the highest one nobody
// took. A vote whose per-entry result is already a permutation is returned
// as it is.
class VotingSystem {
public:
    static constexpr int TEAM_SIZE = 11;
    // Formation slots are 0 ... 10; 10 + an opponent's uniform number marks
    // that opponent.
    static constexpr int LAST_SLOT = 10;
    static constexpr int MAX_ROLE = 10 + TEAM_SIZE;

    // The positioning model's eleven stored proposals, with this player's
    // own one (when it has eleven entries) in its own number's place: the
    // player's own proposal counts as one vote, as a heard one does.
    void receiveRoleAssignVectors(const modeling::PositioningModel &model, int agentNumber);
    // The vote over the proposals received last.
    std::vector<int> generateSyncRoleVector() const;

    // The vote over any proposals; one of a length other than TEAM_SIZE
    // casts no vote. With no proposal at all the result is [0, 1, ..., 10].
    static std::vector<int> vote(const std::vector<std::vector<int>> &proposals);
    // Eleven distinct roles, all formation slots or marking roles, at most
    // one of them marking.
    static bool isPermutationOfRoles(const std::vector<int> &roles);

    const std::vector<std::vector<int>> &getProposals() const { return proposals; }

private:
    std::vector<std::vector<int>> proposals;
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
