// The real agent executable against the project's test server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "AgentProcess.h"
#include "HangGuard.h"
#include "Script.h"
#include "TestServer.h"
#include "decision_making/behavior/Say.h"
#include "representations/HearData.h"

using namespace std::chrono_literals;
using test_server::Script;
using test_server::Step;
using test_server::TestServer;
using test_support::HANG_GUARD;

namespace {

// The robot-type cases append the number the agent is expected to choose and then ")(syn)", e.g.
// player 4 expects "...nao_hetero.rsg 4)(syn)".
const std::string SCENE_PREFIX = "(scene rsg/agent/nao/nao_hetero.rsg ";

// The server port always comes first, followed by the extra options in the order given, e.g. port
// 3100 with {"--agent-number","7"} gives {"--server-port","3100","--agent-number","7"}.
std::vector<std::string> agentArguments(int port, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--server-port", std::to_string(port)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// These are the first `count` recorded messages, so a test can pair each answer with the exact
// message it answers. The range is not checked, so count must not exceed the recording's length.
std::vector<std::string> recordedMessages(std::size_t count) {
    std::vector<std::string> all = Script::recordedMessages();
    return std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(count));
}

// Runs one agent against one scripted session; both must end.
struct Session {
    // The server is started before the agent is launched on its port. The constructor then waits
    // for the agent's exit and for the server to finish its script, each bounded by HANG_GUARD, so
    // a hang fails the test instead of blocking it.
    explicit Session(Script script, std::vector<std::string> extraArguments = {})
        : server(std::move(script)) {
        server.start();
        agent = std::make_unique<AgentProcess>(agentArguments(server.port(), std::move(extraArguments)));
        exitStatus = agent->waitForExit(HANG_GUARD);
        EXPECT_TRUE(server.waitUntilDone(HANG_GUARD));
    }

    TestServer server;
    std::unique_ptr<AgentProcess> agent;
    // This stays empty when the agent was still running at the guard's timeout; the AgentProcess
    // destructor then kills it.
    std::optional<int> exitStatus;
};

TEST(AgentEndToEnd, StartsUpThenAnswersEveryMessageOnceAndEndsWhenTheServerCloses) {
    const std::size_t messages = 40;
    Session session(Script::fromRecordedStream(messages), {"--agent-number", "7", "--team-name", "Tesmera"});

    ASSERT_EQ(session.exitStatus, 0) << session.agent->standardError();
    std::vector<std::string> commands = session.server.commands();
    // The scene and init commands come first, so 40 messages with exactly one answer each make 42
    // commands.
    ASSERT_EQ(commands.size(), 2 + messages);
    EXPECT_EQ(commands[0], "(scene rsg/agent/nao/nao_hetero.rsg 2)(syn)");
    EXPECT_EQ(commands[1], "(init (unum 7)(teamname Tesmera))(syn)");
    EXPECT_EQ(session.server.shapeErrors(), std::vector<std::string>{});
    // The streamed text is evaluated only when the expectation fails, that is only when
    // sessionError holds a value, so the dereference never meets an empty optional.
    EXPECT_FALSE(session.server.sessionError()) << *session.server.sessionError();
}

// Player 7 speaks in the cycles whose number modulo 22 is 12, and says a
// message its teammates take.
TEST(AgentEndToEnd, SaysItsTeamMessageInItsTurn) {
    const std::size_t count = 60;
    Session session(Script::fromRecordedStream(count), {"--agent-number", "7", "--team-name", "Tesmera"});
    ASSERT_EQ(session.exitStatus, 0) << session.agent->standardError();
    const std::vector<std::string> commands = session.server.commands();
    ASSERT_EQ(commands.size(), 2 + count);
    const std::vector<std::string> messages = recordedMessages(count);
    int spoken = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // 11 is the length of "(time (now ", so the substring starts at the time itself, and stod
        // stops at the first character that is not part of the number.
        const std::size_t now = messages[i].find("(time (now ");
        ASSERT_NE(now, std::string::npos);
        const long long cycle = decision_making::behavior::Say::cycleOf(std::stod(messages[i].substr(now + 11)));
        // Answer i sits at index 2 + i, after the two startup commands.
        const std::string &answer = commands[2 + i];
        const std::size_t say = answer.find("(say ");
        // A say must appear exactly in the turn cycles and nowhere else, e.g. cycle 34 must speak
        // (34 % 22 == 12) and cycle 35 must not.
        ASSERT_EQ(say != std::string::npos, cycle % 22 == 12) << "cycle " << cycle << ": " << answer.substr(0, 60);
        if (say == std::string::npos) {
            continue;
        }
        ++spoken;
        // The text runs from after "(say " (5 characters) up to the first ')' after it, e.g. "(say
        // abc)" with say=0 gives substr(5, 8-0-5) = "abc".
        const std::string text = answer.substr(say + 5, answer.find(')', say) - say - 5);
        // The text is decoded as a Tesmera teammate would hear it, so it must decode for that team
        // and name uniform number 7 as the speaker.
        representations::HearData heard("Tesmera", 0.0, false, 0.0, text);
        EXPECT_TRUE(heard.decode("Tesmera")) << text;
        EXPECT_EQ(heard.getUniformNumber(), 7) << text;
    }
    // Requiring at least two spoken turns keeps the loop from passing without any turn falling
    // inside the 60 cycles.
    EXPECT_GE(spoken, 2);
    EXPECT_EQ(session.server.shapeErrors(), std::vector<std::string>{});
}

TEST(AgentEndToEnd, EndsOnItsOwnOnceTheServerHasClosed) {
    // The end of stream alone must end it: no retry, no waiting for more.
    TestServer server(Script::fromRecordedStream(3));
    server.start();
    AgentProcess agent(agentArguments(server.port()));
    // The server finishes its script first, and only then must the agent exit with status 0 by
    // itself within the guard.
    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    EXPECT_EQ(agent.waitForExit(HANG_GUARD), 0) << agent.standardError();
}

TEST(AgentEndToEnd, ChoosesTheRobotTypeFromTheUniformNumber) {
    const struct {
        std::vector<std::string> arguments;
        std::string scene;
    } cases[] = {{{}, SCENE_PREFIX + "0)(syn)"}, // uniform number 10 by default
                 {{"--agent-number", "1"}, SCENE_PREFIX + "0)(syn)"},
                 {{"--agent-number", "4"}, SCENE_PREFIX + "4)(syn)"},
                 {{"--agent-number", "5"}, SCENE_PREFIX + "4)(syn)"},
                 {{"--agent-number", "6"}, SCENE_PREFIX + "0)(syn)"},
                 {{"--agent-number", "8"}, SCENE_PREFIX + "2)(syn)"},
                 {{"--agent-number", "11"}, SCENE_PREFIX + "0)(syn)"}};
    // Each case runs its own session with an empty script and compares only the first command, the
    // scene, so the cases differ only in the robot type the agent asks for.
    for (const auto &c : cases) {
        Session session(Script(), c.arguments);
        ASSERT_EQ(session.exitStatus, 0) << session.agent->standardError();
        // This is asserted before indexing, so an agent that sent nothing fails the case instead
        // of reading an empty vector.
        ASSERT_FALSE(session.server.commands().empty());
        EXPECT_EQ(session.server.commands()[0], c.scene);
    }
}

TEST(AgentEndToEnd, RegistersWithTheDefaultsAndTranslatesLocalhost) {
    // With an empty script the agent sends only scene and init. It must take "localhost" as the
    // server address, and init must keep the default uniform number 10 and team Tesmera.
    Session session(Script(), {"--server-ip", "localhost", "--monitor-port", "4000"});
    ASSERT_EQ(session.exitStatus, 0) << session.agent->standardError();
    ASSERT_EQ(session.server.commands().size(), 2u);
    EXPECT_EQ(session.server.commands()[1], "(init (unum 10)(teamname Tesmera))(syn)");
}

TEST(AgentEndToEnd, AnswersFramesThatArriveTogetherOnceAndSurvivesOddFrames) {
    std::vector<std::string> m = recordedMessages(6);
    Script script;
    // There are eight steps: one frame, two frames in one write, the same frame with its prefix
    // split after 1 byte and after 3 bytes, an empty frame, a garbage frame, one frame, and three
    // frames in one write.
    script.add(Step::send(m[0]))
        .add(Step::sendTogether({m[1], m[2]}))
        .add(Step::splitPrefix(m[3], 1))
        .add(Step::splitPrefix(m[3], 3))
        .add(Step::emptyFrame())
        .add(Step::garbageFrame())
        .add(Step::send(m[4]))
        .add(Step::sendTogether({m[5], m[0], m[1]}));
    Session session(script);

    ASSERT_EQ(session.exitStatus, 0) << session.agent->standardError();
    EXPECT_EQ(session.server.commands().size(), 2u + 8u) << "one answer per step, however many frames it sent";
    EXPECT_EQ(session.server.shapeErrors(), std::vector<std::string>{});
    EXPECT_FALSE(session.server.sessionError()) << *session.server.sessionError();
}

TEST(AgentEndToEnd, EndsNormallyWhenTheServerClosesMidFrame) {
    std::vector<std::string> m = recordedMessages(2);
    Script script;
    // The server closes partway through the second frame, so only the first message is answered:
    // scene, init and one answer make 3 commands.
    script.add(Step::send(m[0])).add(Step::closeMidFrame(m[1]));
    Session session(script);
    EXPECT_EQ(session.exitStatus, 0) << session.agent->standardError();
    EXPECT_EQ(session.server.commands().size(), 3u);
}

TEST(AgentEndToEnd, RefusesAFrameBeyondOneMebibyteWithAnErrorThatSaysSo) {
    const struct {
        std::uint32_t announced;
        const char* error;
    } cases[] = {{1024u * 1024u + 1, "incoming frame of 1048577 bytes exceeds the limit of 1048576 bytes"},
                 {0x7fffffffu, "incoming frame of 2147483647 bytes exceeds the limit of 1048576 bytes"}};
    for (const auto& c : cases) {
        Script script;
        script.add(Step::hugePrefixThenClose(c.announced));
        Session session(script);
        // Status 1 sets this refusal apart from a normal end (0) and from a refused command line
        // (2).
        ASSERT_EQ(session.exitStatus, 1) << c.announced << ": " << session.agent->standardError();
        EXPECT_NE(session.agent->standardError().find(c.error), std::string::npos) << session.agent->standardError();
    }
}

TEST(AgentEndToEnd, AMalformedNumberEndsThePlayerWithALineNamingIt) {
    std::vector<std::string> m = recordedMessages(2);
    Script script;
    script.add(Step::send(m[0]))
        .add(Step::send("(time (now 1.00))(GYR (n torso) (rt 1x3 0.00 0.00))(HJ (n hj1) (ax 0.00))"))
        .add(Step::send(m[1]));
    Session session(script);
    EXPECT_EQ(session.exitStatus, 1);
    // The error stream must hold exactly this one line and nothing else.
    EXPECT_EQ(session.agent->standardError(), "server message: \"GYR\" holds \"1x3\" where a number belongs\n");
    // The commands are scene, init and the answer to m[0]; the agent stops at the malformed
    // message and never reaches m[1].
    EXPECT_EQ(session.server.commands().size(), 3u) << "the first message is answered, the malformed one is not";
}

TEST(AgentEndToEnd, ReportsAServerThatIsNotThere) {
    // The port comes from a probe server that is destroyed at the end of the block, so nothing is
    // expected to be listening there when the agent connects.
    int freePort;
    {
        TestServer probe{Script()};
        freePort = probe.port();
    }
    AgentProcess agent(agentArguments(freePort));
    std::optional<int> status = agent.waitForExit(HANG_GUARD);
    ASSERT_TRUE(status) << "the agent hangs without a server";
    EXPECT_NE(*status, 0);
    // The report must give the dotted address, the port and the system's reason text.
    const std::string expected = "127.0.0.1:" + std::to_string(freePort) + ": Connection refused";
    EXPECT_NE(agent.standardError().find(expected), std::string::npos) << agent.standardError();
}

TEST(AgentEndToEnd, RefusesACommandLineItCannotStartWith) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--team-name", "Two Words"}, "contains a blank"},
        {{"--team-name", "a(b)"}, "contains a parenthesis"},
        {{"--team-name", ""}, "is empty"},
        {{"--agent-number", "0"}, "from 1 to 11"},
        {{"--agent-number", "12"}, "from 1 to 11"},
        {{"--server-port", "port"}, "is invalid"},
        {{"--server-port", "70000"}, "from 1 to 65535"},
        {{"--no-such-option"}, "unrecognised option"},
    };
    // Each case starts the agent with only the faulty option and no server. It must exit with 2,
    // name the problem, and print the usage text that contains "Allowed options".
    for (const auto &c : cases) {
        AgentProcess agent(c.arguments);
        std::optional<int> status = agent.waitForExit(HANG_GUARD);
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, 2) << c.message;
        EXPECT_NE(agent.standardError().find(c.message), std::string::npos) << agent.standardError();
        EXPECT_NE(agent.standardError().find("Allowed options"), std::string::npos) << agent.standardError();
    }
}

} // namespace
