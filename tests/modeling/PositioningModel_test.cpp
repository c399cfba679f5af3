/*
 * Tests the role-assignment bookkeeping. Heard role proposals are stored per uniform number, but
 * only for our own players numbered 2 to 11 who send decoded messages with text and eleven roles.
 * Every entry starts as the identity order, and the first proposal from our player 11 starts the
 * synchronisation for good.
 */
#include "modeling/PositioningModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "representations/HearData.h"

namespace {

using modeling::PositioningModel;
using representations::HearData;

// Identity order: each of the eleven players in its own slot.
const std::vector<int> IN_ORDER = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<int> PROPOSAL = {0, 3, 2, 1, 4, 5, 6, 8, 7, 10, 9};

// A message from our team with non-empty text by default, carrying the sender's number and roles.
HearData proposalFrom(int sender, const std::vector<int> &roles, const std::string &team = "Tesmera",
                      const std::string &text = "AAAAAAAAAAAAAAAAA") {
    HearData message(team, 1.0, false, 30.0, text);
    message.setUniformNumber(sender);
    message.setRoleAssignment(roles);
    return message;
}

TEST(PositioningModelTest, StartsWithEveryPlayerInItsOwnSlot) {
    PositioningModel model;
    EXPECT_TRUE(model.getMyRoleAssignmentVector().empty());
    EXPECT_EQ(model.getSynchronizedRoleAssignmentVector(), IN_ORDER);
    EXPECT_EQ(model.getTeammatesRoleAssignmentVector(), std::vector<std::vector<int>>(11, IN_ORDER));
    model.setMyRoleAssignmentVector(PROPOSAL);
    EXPECT_EQ(model.getMyRoleAssignmentVector(), PROPOSAL);
}

TEST(PositioningModelTest, KeepsTheProposalsOfOurFieldPlayers) {
    struct Case {
        const char *label;
        HearData message;
        // The goalkeeper, numbers 0 and 12, other teams, empty text and role lists that are empty
        // or not eleven long all leave every entry at IN_ORDER.
        int storedAs; // uniform number whose entry takes it; 0: none
    };
    const std::vector<int> shortProposal(PROPOSAL.begin(), PROPOSAL.begin() + 5);
    const Case cases[] = {
        {"player 2", proposalFrom(2, PROPOSAL), 2},
        {"player 11", proposalFrom(11, PROPOSAL), 11},
        {"the goalkeeper", proposalFrom(1, PROPOSAL), 0},
        {"no such player", proposalFrom(12, PROPOSAL), 0},
        {"an undecoded message", proposalFrom(0, PROPOSAL), 0},
        {"the other team", proposalFrom(4, PROPOSAL, "Other"), 0},
        {"no text", proposalFrom(4, PROPOSAL, "Tesmera", ""), 0},
        {"a message too short to carry roles", proposalFrom(4, {}), 0},
        {"a proposal not for eleven players", proposalFrom(4, shortProposal), 0},
    };
    for (const Case &c : cases) {
        PositioningModel model;
        model.update(c.message, "Tesmera");
        const auto proposals = model.getTeammatesRoleAssignmentVector();
        // Entries are indexed by uniform number minus one.
        for (int n = 1; n <= 11; ++n) {
            EXPECT_EQ(proposals[static_cast<std::size_t>(n - 1)], n == c.storedAs ? PROPOSAL : IN_ORDER)
                << c.label << ", player " << n;
        }
    }
}

TEST(PositioningModelTest, PlayerElevenStartsTheSynchronisation) {
    PositioningModel model;
    model.update(proposalFrom(3, PROPOSAL), "Tesmera");
    // A player 11 of the other team neither starts the synchronisation nor has its proposal
    // stored.
    model.update(proposalFrom(11, PROPOSAL, "Other"), "Tesmera");
    EXPECT_FALSE(model.isSynchronizationStarted()) << "only our own player 11";
    model.update(proposalFrom(11, PROPOSAL), "Tesmera");
    EXPECT_TRUE(model.isSynchronizationStarted());
    // An empty proposal from player 5 is not stored and does not stop the synchronisation already
    // started.
    model.update(proposalFrom(5, {}), "Tesmera");
    EXPECT_TRUE(model.isSynchronizationStarted()) << "once started it stays so";
    const auto proposals = model.getTeammatesRoleAssignmentVector();
    EXPECT_EQ(proposals[2], PROPOSAL);
    EXPECT_EQ(proposals[10], PROPOSAL);
    EXPECT_EQ(proposals[4], IN_ORDER);
}

} // namespace
