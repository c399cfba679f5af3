#include "decision_making/positioning/role_assignment/VotingSystem.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "modeling/PositioningModel.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {
namespace {

using Roles = std::vector<int>;

const Roles IN_ORDER = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

Roles swapped(Roles roles, int i, int j) {
    std::swap(roles[i], roles[j]);
    return roles;
}

Roles with(Roles roles, int entry, int role) {
    roles[entry] = role;
    return roles;
}

// count copies of one proposal, then the next, in player order.
std::vector<Roles> heard(std::initializer_list<std::pair<int, Roles>> groups) {
    std::vector<Roles> proposals;
    for (const auto &[count, roles] : groups) {
        proposals.insert(proposals.end(), count, roles);
    }
    return proposals;
}

struct VoteCase {
    const char *what;
    std::vector<Roles> proposals;
    Roles expected;
};

TEST(VotingSystem, Votes) {
    const Roles B = swapped(IN_ORDER, 3, 4);
    // Entry 3 says 5, entry 4 says 3, entry 5 says 4.
    const Roles C = with(with(with(IN_ORDER, 3, 5), 4, 3), 5, 4);
    const std::vector<VoteCase> cases = {
        {"six players say 3 for entry 3, five say 4", heard({{6, IN_ORDER}, {5, B}}), IN_ORDER},
        {"five to five: the role heard first wins", heard({{5, B}, {5, IN_ORDER}, {1, C}}), B},
        // Player order turned round: entry 3 ties to 3 and entry 4 goes 6 to 5
        // to 3; slot 3 stays with entry 4 (more votes) and entry 3 takes its
        // other vote, 4.
        {"a tie that would give one slot twice", heard({{5, IN_ORDER}, {5, B}, {1, C}}), B},
        {"entries 2 and 3 both win slot 3: entry 3 has more votes, entry 2 takes its second choice",
         heard({{6, with(IN_ORDER, 2, 3)}, {5, IN_ORDER}}), IN_ORDER},
        {"a winner that is no role: its entry takes its own other vote",
         heard({{6, with(IN_ORDER, 5, 31)}, {5, IN_ORDER}}), IN_ORDER},
        {"equal votes keep a slot with the lower entry; the rest take the lowest free slots",
         heard({{11, with(with(IN_ORDER, 2, 3), 7, 8)}}), swapped(swapped(IN_ORDER, 2, 3), 7, 8)},
        {"a marking role in place of a slot is a permutation already",
         heard({{11, with(IN_ORDER, 4, 14)}}), with(IN_ORDER, 4, 14)},
        {"two marking roles: the first in player order stays, the other player takes a free slot",
         heard({{11, with(with(IN_ORDER, 4, 14), 7, 17)}}), with(with(IN_ORDER, 4, 14), 7, 4)},
        {"proposals of the wrong length cast no vote", heard({{3, IN_ORDER}, {8, {1, 2, 3}}}), IN_ORDER},
        {"no proposal at all", {}, IN_ORDER},
    };
    for (const VoteCase &c : cases) {
        EXPECT_EQ(VotingSystem::vote(c.proposals), c.expected) << c.what;
    }
}

// A role vector in use: eleven distinct roles, the slots 0 ... 10 with at
// most one of them replaced by a marking role 11 ... 21.
bool isRolesInUse(const Roles &roles) {
    if (roles.size() != 11) {
        return false;
    }
    Roles sorted = roles;
    std::sort(sorted.begin(), sorted.end());
    const int markings = static_cast<int>(std::count_if(sorted.begin(), sorted.end(), [](int r) { return r > 10; }));
    Roles slots(sorted.begin(), sorted.end() - markings);
    return markings <= 1 && sorted.front() >= 0 && sorted.back() <= 21 &&
           std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
           std::all_of(slots.begin(), slots.end(), [](int r) { return r <= 10; });
}

// The plain vote: each entry's most named role among the proposals of
// eleven entries, the first named on a tie; it may give a role twice.
Roles majorityPerEntry(const std::vector<Roles> &proposals) {
    Roles result(11, 0);
    for (std::size_t entry = 0; entry < 11; ++entry) {
        int bestCount = 0;
        for (const Roles &candidate : proposals) {
            if (candidate.size() != 11) {
                continue;
            }
            const int count = static_cast<int>(std::count_if(proposals.begin(), proposals.end(), [&](const Roles &p) {
                return p.size() == 11 && p[entry] == candidate[entry];
            }));
            if (count > bestCount) {
                bestCount = count;
                result[entry] = candidate[entry];
            }
        }
    }
    return result;
}

// Eleven proposals: most are permutations near one of one to three common
// assignments (a few slots swapped, sometimes a marking role in place of a
// slot), some are random junk of role-sized numbers or of the wrong length.
std::vector<Roles> randomProposals(std::mt19937 &random) {
    std::uniform_int_distribution<int> entry(0, 10), junk(-2, 31), opponent(1, 11), kind(0, 9), swaps(0, 3);
    std::vector<Roles> common(std::uniform_int_distribution<int>(1, 3)(random), IN_ORDER);
    for (Roles &roles : common) {
        std::shuffle(roles.begin(), roles.end(), random);
    }
    std::uniform_int_distribution<std::size_t> pick(0, common.size() - 1);
    std::vector<Roles> proposals;
    for (int player = 0; player < 11; ++player) {
        Roles roles = common[pick(random)];
        const int k = kind(random);
        if (k == 0) {
            for (int &role : roles) {
                role = junk(random);
            }
        } else if (k == 1) {
            roles.resize(static_cast<std::size_t>(entry(random)));
        } else {
            for (int s = swaps(random); s > 0; --s) {
                std::swap(roles[entry(random)], roles[entry(random)]);
            }
            if (k == 2) {
                roles[entry(random)] = 10 + opponent(random);
            }
        }
        proposals.push_back(roles);
    }
    return proposals;
}

TEST(VotingSystem, AlwaysGivesEachRoleOnceAndKeepsAPerEntryMajorityThatDoes) {
    std::mt19937 random(17);
    int alreadyPermutations = 0;
    int mended = 0;
    for (int trial = 0; trial < 5000; ++trial) {
        const std::vector<Roles> proposals = randomProposals(random);
        const Roles result = VotingSystem::vote(proposals);
        ASSERT_TRUE(isRolesInUse(result)) << "trial " << trial;
        const Roles majority = majorityPerEntry(proposals);
        if (isRolesInUse(majority)) {
            ++alreadyPermutations;
            EXPECT_EQ(result, majority) << "trial " << trial;
        } else {
            ++mended;
        }
    }
    // Both kinds of vote came up often enough for the property to say something.
    EXPECT_GT(alreadyPermutations, 500);
    EXPECT_GT(mended, 500);
}

TEST(VotingSystem, CountsTheOwnProposalInItsOwnPlace) {
    modeling::PositioningModel model;
    const Roles own = swapped(IN_ORDER, 2, 8);
    VotingSystem voting;
    voting.receiveRoleAssignVectors(model, 6);
    EXPECT_EQ(voting.getProposals(), std::vector<Roles>(11, IN_ORDER)) << "no own proposal yet: the default stands";

    model.setMyRoleAssignmentVector(own);
    voting.receiveRoleAssignVectors(model, 6);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(voting.getProposals()[i], i == 5 ? own : IN_ORDER) << i;
    }
    EXPECT_EQ(voting.generateSyncRoleVector(), IN_ORDER) << "one vote against ten";
}

} // namespace
} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
