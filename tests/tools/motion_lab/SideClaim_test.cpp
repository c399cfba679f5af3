// The stand-in that takes the left side, against the test server playing
// the real server's start of a session.
#include "SideClaim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HangGuard.h"
#include "Script.h"
#include "TestServer.h"

namespace {

using motion_lab::SideClaim;
using representations::PlaySide;
using test_server::Script;
using test_server::Step;
using test_server::TestServer;

// The recorded stream names the side in its second message: "(GS (unum 7)
// (team left) ...".
std::vector<std::string> recorded(std::size_t count, const std::string &side = "left") {
    // Takes the first `count` messages of the recorded stream and rewrites the first "(team left)"
    // in each to name `side`. The 11 is the length of "(team left)".
    std::vector<std::string> messages = Script::recordedMessages();
    messages.resize(count);
    for (auto &message : messages) {
        const auto team = message.find("(team left)");
        if (team != std::string::npos) {
            message.replace(team, 11, "(team " + side + ")");
        }
    }
    return messages;
}

// Only a GS message whose team is left or right yields a side. The first recorded message, an
// unknown team name, and a team inside a See message all give nothing. A time element before GS
// does not get in the way.
TEST(SideClaimTest, ReadsTheSideFromTheGameState) {
    const auto messages = recorded(2, "right");
    EXPECT_FALSE(SideClaim::announcedSide(messages[0])) << "only the first game state after init names it";
    EXPECT_EQ(SideClaim::announcedSide(messages[1]), PlaySide::RIGHT);
    EXPECT_EQ(SideClaim::announcedSide(recorded(2)[1]), PlaySide::LEFT);
    EXPECT_EQ(SideClaim::announcedSide("(time (now 3.1))(GS (team left) (t 0.00) (pm PlayOn))"), PlaySide::LEFT);
    EXPECT_FALSE(SideClaim::announcedSide("(GS (team middle) (t 0.00))"));
    EXPECT_FALSE(SideClaim::announcedSide("(See (team left))"));
}

TEST(SideClaimTest, TheStandInJoinsAnotherTeamSyncsAndLeavesOnceItHasItsSide) {
    TestServer server(Script::fromMessages(recorded(5)));
    server.start();
    EXPECT_EQ(SideClaim::claimLeft("localhost", server.port(), "Tesmera"), PlaySide::LEFT);
    ASSERT_TRUE(server.waitUntilDone(test_support::HANG_GUARD));
    const auto commands = server.commands();
    ASSERT_EQ(commands.size(), 3u) << "scene, init, then one answer to the message without a side";
    EXPECT_EQ(commands[0], "(scene rsg/agent/nao/nao_hetero.rsg 0)(syn)");
    EXPECT_EQ(commands[1], "(init (unum 0)(teamname LabStandIn))(syn)");
    EXPECT_EQ(commands[2], "(syn)") << "no joint commands: the stand-in only has to keep the server going";

    EXPECT_NE(SideClaim::standInTeamName("LabStandIn"), "LabStandIn") << "never our own team";
}

TEST(SideClaimTest, AServerThatNamesNoSideIsAnError) {
    // One more message than the limit, all copies of the first recorded message, which has no
    // side, so claimLeft must give up with runtime_error rather than wait forever.
    std::vector<std::string> messages(SideClaim::MAX_MESSAGES + 1, recorded(1)[0]);
    TestServer server(Script::fromMessages(messages));
    server.start();
    EXPECT_THROW(SideClaim::claimLeft("127.0.0.1", server.port(), "Tesmera"), std::runtime_error);
}

} // namespace
