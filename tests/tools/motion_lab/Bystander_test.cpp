// The standing robot against the test server playing the real server's
// start of a session.
#include "Bystander.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HangGuard.h"
#include "Script.h"
#include "TestServer.h"

namespace {

using motion_lab::Bystander;
using representations::PlaySide;
using test_server::Script;
using test_server::TestServer;

// What a server with ground truth sends a robot of the right team: the
// side once, then vision with the head's exact position now and then.
const std::vector<std::string> MESSAGES = {
    "(time (now 8.02))(GS (unum 2) (team right) (t 0.00) (pm BeforeKickOff))(HJ (n hj1) (ax 0.00))",
    "(time (now 8.04))(GS (t 0.00) (pm BeforeKickOff))(HJ (n hj1) (ax 0.00))",
    "(time (now 8.06))(GS (t 0.00) (pm BeforeKickOff))(See (mypos 4.10 -1.25 0.53) (myorien 12.0))",
    "(time (now 8.08))(GS (t 0.00) (pm BeforeKickOff))(HJ (n hj1) (ax 0.00))",
};

TEST(BystanderTest, JoinsItsTeamUnderItsNumberAnswersEveryMessageAndReadsWhereItIs) {
    TestServer server(Script::fromMessages(MESSAGES));
    server.start();
    {
        Bystander robot("localhost", server.port(), "LabStandIn", 2);
        ASSERT_TRUE(server.waitUntilDone(test_support::HANG_GUARD));
        EXPECT_EQ(robot.side(), PlaySide::RIGHT);
        ASSERT_TRUE(robot.head().has_value()) << "kept after vision messages without it";
        EXPECT_DOUBLE_EQ(robot.head()->x, 4.10);
        EXPECT_DOUBLE_EQ(robot.head()->y, -1.25);
        EXPECT_DOUBLE_EQ(robot.head()->z, 0.53);
        EXPECT_EQ(robot.uniformNumber(), 2);
        EXPECT_EQ(robot.teamName(), "LabStandIn");
    } // hangs up: the server has gone
    const auto commands = server.commands();
    ASSERT_EQ(commands.size(), 2 + MESSAGES.size());
    EXPECT_EQ(commands[0], "(scene rsg/agent/nao/nao_hetero.rsg 0)(syn)") << "the plain robot";
    EXPECT_EQ(commands[1], "(init (unum 2)(teamname LabStandIn))(syn)");
    for (std::size_t i = 2; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i], "(syn)") << "no joint commands: it stands as it came";
    }
}

TEST(BystanderTest, AServerThatHangsUpEndsItWithoutAHang) {
    TestServer server(Script::closeAfterAccept());
    server.start();
    Bystander robot("127.0.0.1", server.port(), "Tesmera", 3);
    ASSERT_TRUE(server.waitUntilDone(test_support::HANG_GUARD));
    EXPECT_FALSE(robot.side());
}

TEST(BystanderTest, APortNobodyListensOnIsAnError) {
    // Bound but not listening: connecting is refused at once.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length), 0);
    EXPECT_THROW(Bystander("127.0.0.1", ntohs(address.sin_port), "Tesmera", 2), std::runtime_error);
    ::close(fd);
}

} // namespace
