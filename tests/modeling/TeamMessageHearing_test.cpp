// The road of a team message from the server's hear expression to the world
// model: perceived, decoded with our team's name, then believed or not.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Script.h"
#include "modeling/AgentModel.h"
#include "modeling/WorldModel.h"
#include "perception/Perception.h"
#include "representations/TeamMessageLayout.h"

namespace {

using representations::TeamMessageLayout;
using tesmera_lib::math::Pose2D;

// In every recorded message teammate 8 says this: 12 characters, not a
// message of ours.
const std::string RECORDED_TEXT = "AQIDBAUGBwgJ";
const std::vector<int> SLOTS_IDENTITY = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Player 8 at (2, 1), the ball at (3, 0), proposing `slots`, voting for 8.
std::string normalMessage(const std::vector<int> &slots) {
    std::vector<int> bits;
    TeamMessageLayout::intToBits(bits, 8, 4);
    TeamMessageLayout::coordinateToBits(bits, 2.0);
    TeamMessageLayout::coordinateToBits(bits, 1.0);
    bits.push_back(0);
    TeamMessageLayout::coordinateToBits(bits, 3.0);
    TeamMessageLayout::coordinateToBits(bits, 0.0);
    for (int slot : slots) {
        TeamMessageLayout::intToBits(bits, slot, 5);
    }
    TeamMessageLayout::intToBits(bits, 8, 4);
    return TeamMessageLayout::bitsToString(bits);
}

// The goalkeeper at (-14, 0), standing, telling opponents 1 ... 4 at (k, -k).
std::string goalieMessage() {
    std::vector<int> bits;
    TeamMessageLayout::intToBits(bits, 1, 4);
    TeamMessageLayout::coordinateToBits(bits, -14.0);
    TeamMessageLayout::coordinateToBits(bits, 0.0);
    bits.push_back(0);
    for (int id = 1; id <= 4; ++id) {
        TeamMessageLayout::intToBits(bits, id, 4);
        TeamMessageLayout::coordinateToBits(bits, id);
        TeamMessageLayout::coordinateToBits(bits, -id);
    }
    return TeamMessageLayout::bitsToString(bits);
}

// Player 7 of the recording, perceiving the first `cycles` recorded messages
// with teammate 8's text replaced by `text`, as `team` says it; the server's
// clock set `clockAhead` seconds ahead of the game clock.
class RecordedHearing {
public:
    RecordedHearing(int cycles, const std::string &text, const std::string &team = "Tesmera",
                    double clockAhead = 0.0)
        : perception("Tesmera"), agentModel(7), world("Tesmera") {
        const std::vector<std::string> messages = test_server::Script::recordedMessages();
        const std::string recorded = "(hear Tesmera 0.00 25.78 " + RECORDED_TEXT + ")";
        const std::string replacement = "(hear " + team + " 0.00 25.78 " + text + ")";
        for (int i = 0; i < cycles; ++i) {
            std::string message = messages.at(static_cast<std::size_t>(i));
            const std::size_t at = message.find(recorded);
            if (at != std::string::npos) {
                message.replace(at, recorded.size(), replacement);
                ++heard;
            }
            const std::size_t now = message.find("(now ") + 5;
            const std::size_t end = message.find(')', now);
            message.replace(now, end - now, std::to_string(std::stod(message.substr(now, end - now)) + clockAhead));
            perception.perceiveMessage(message);
            world.update(perception.getAgentPerception(), agentModel, Pose2D());
        }
        // The recording's teammate speaks from message 32 on, every other cycle.
        EXPECT_GT(heard, 0);
    }

    int heard = 0;

    perception::Perception perception;
    modeling::AgentModel agentModel;
    modeling::WorldModel world;
};

std::vector<int> proposalOfPlayer8(const modeling::WorldModel &world) {
    return world.getTeammatesRoleAssignmentVector().at(7);
}

TEST(TeamMessageHearing, TheRecordedTextIsNotOneOfOursAndIsIgnored) {
    RecordedHearing hearing(40, RECORDED_TEXT);
    representations::HearData heard = hearing.perception.getAgentPerception().getHearData();
    EXPECT_EQ(heard.getMessage(), RECORDED_TEXT);
    EXPECT_FALSE(heard.decode("Tesmera")) << "12 characters from uniform number 0";
    EXPECT_EQ(heard.getUniformNumber(), 0);
    EXPECT_EQ(proposalOfPlayer8(hearing.world), SLOTS_IDENTITY);
}

TEST(TeamMessageHearing, ATeammatesMessageIsDecodedBeforeItsProposalIsKept) {
    const std::vector<int> proposal = {0, 2, 1, 3, 4, 5, 6, 7, 10, 9, 8};
    EXPECT_EQ(proposalOfPlayer8(RecordedHearing(40, normalMessage(proposal)).world), proposal);
    // The same text said by the other team is neither decoded nor believed.
    EXPECT_EQ(proposalOfPlayer8(RecordedHearing(40, normalMessage(proposal), "Opp").world), SLOTS_IDENTITY);
    // Nor is our text with one character it cannot hold.
    EXPECT_EQ(proposalOfPlayer8(RecordedHearing(40, normalMessage(proposal).substr(0, 16) + "=").world),
              SLOTS_IDENTITY);
}

TEST(TeamMessageHearing, HearDecodesAMessageAsHeard) {
    modeling::WorldModel world("Tesmera");
    const std::vector<int> proposal = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    world.hear(representations::HearData("Opp", 1.0, false, 0.4, normalMessage(proposal)));
    EXPECT_EQ(proposalOfPlayer8(world), SLOTS_IDENTITY);
    world.hear(representations::HearData("Tesmera", 1.0, false, 0.4, normalMessage(proposal)));
    EXPECT_EQ(proposalOfPlayer8(world), proposal);
}

void expectOpponentsOfTheGoalkeeper(const modeling::WorldModel &world) {
    std::vector<int> listed;
    for (const representations::OtherPlayer *opponent : world.getOpponents()) {
        listed.push_back(opponent->getId());
        if (opponent->getId() != 3) {
            EXPECT_EQ(opponent->getPosition().translationX, opponent->getId());
            EXPECT_EQ(opponent->getPosition().translationY, -opponent->getId());
        }
    }
    EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4}));
}

TEST(TeamMessageHearing, OpponentsTheGoalkeeperTellsStandInForOnesNotSeen) {
    // Opponent 3 stands in view; 1, 2 and 4 are never seen, so after 50
    // cycles unseen they are where the goalkeeper says (its report is not
    // yet 2 s old on the game clock, also when the server's clock has run on
    // for 40 s before the kick-off).
    for (double clockAhead : {0.0, 40.0}) {
        SCOPED_TRACE(clockAhead);
        RecordedHearing hearing(60, goalieMessage(), "Tesmera", clockAhead);
        expectOpponentsOfTheGoalkeeper(hearing.world);
    }
}

TEST(TeamMessageHearing, ATeammatesVoteCountsAfterALongWaitBeforeTheKickOff) {
    RecordedHearing hearing(80, normalMessage(SLOTS_IDENTITY), "Tesmera", 40.0);
    EXPECT_EQ(hearing.world.getClosestAgent(), 8);
}

} // namespace
