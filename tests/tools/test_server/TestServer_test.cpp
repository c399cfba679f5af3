/*
 * End-to-end tests of the test server over a real loopback socket, with RawClient playing the
 * agent. Each session test builds a Script (either the first lines of the recorded stream or
 * hand-made Steps) and constructs a TestServer. It then calls start, connects, and drives the
 * agent's side in order: scene, then init, then one answer for each scripted message. Afterwards
 * it waits with waitUntilDone and checks commands(), shapeErrors() and sessionError(). The server
 * answers scene with its first message, sends a scripted message after init and after each answer,
 * and closes once the script is used up. Other tests cover the close-after-accept and silent
 * modes, stopping, never connecting, failing to bind, and checking the script.
 */
#include "TestServer.h"

#include "tools/test_server/RawClient.h"
#include "HangGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test_server::Script;
using test_server::Step;
using test_server::TestServer;
using test_support::HANG_GUARD;
using test_server_testing::bigEndian;
using test_server_testing::frame;
using test_server_testing::RawClient;

// These are the agent's commands, sent word for word. The server records each one as received, so
// the tests compare against these strings.
const std::string SCENE = "(scene rsg/agent/nao/nao_hetero.rsg 0)(syn)";
const std::string INIT = "(init (unum 7)(teamname Tesmera))(syn)";
// JOINTS has no "(syn)", so sent on its own it is a malformed command; the malformed-commands test
// relies on this.
const std::string JOINTS = "(he1 0)(he2 -0.2)(lae1 0)(lae2 1e-05)(lae3 0)(lae4 0)(lle1 0)(lle2 0)(lle3 0)(lle4 0)"
                           "(lle5 0)(lle6 0)(rae1 0)(rae2 0)(rae3 0)(rae4 0)(rle1 0)(rle2 0)(rle3 0)(rle4 0)"
                           "(rle5 0)(rle6 0.123457)";
const std::string ANSWER = JOINTS + "(syn)";
const std::string ANSWER_WITH_SAY_AND_BEAM = "(say AQIDBAUGBwgJ)(beam -14.9 0 0)" + JOINTS + "(syn)";

// A file that cannot be opened gives an empty vector rather than an error.
std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The agent's side of the start-up exchange; returns the server's first message.
std::string startUp(RawClient& client) {
    client.sendFrame(SCENE);
    std::optional<std::string> first = client.receiveFrame();
    // The server ended the stream instead of answering scene, so there is no first message to
    // return.
    if (!first) {
        throw std::runtime_error("no first message");
    }
    client.sendFrame(INIT);
    return *first;
}

TEST(TestServerSession, RecordedSessionRoundTripsEveryFrame) {
    // A script of two recorded lines: the first follows init, the second follows the first answer,
    // and the second answer ends the session.
    TestServer server(Script::fromRecordedStream(2));
    server.start();
    RawClient client(server.port());
    const std::vector<std::string> stream = fileLines(Script::recordedStreamPath());
    const std::vector<std::string> firstFile = fileLines(Script::recordedFirstMessagePath());
    // The first-message file must hold exactly one line, because that one line is compared byte
    // for byte with the frame's payload.
    ASSERT_EQ(firstFile.size(), 1u);

    client.sendFrame(SCENE);
    // The first message is over 1 KiB, so its prefix shows the byte order.
    EXPECT_EQ(client.receiveExactly(4), bigEndian(static_cast<std::uint32_t>(firstFile[0].size())));
    // The payload is read with receiveExactly rather than receiveFrame, so the prefix above is
    // checked as raw bytes and not just decoded.
    EXPECT_EQ(client.receiveExactly(firstFile[0].size()), firstFile[0]);
    client.sendFrame(INIT);
    EXPECT_EQ(client.receiveFrame(), stream[0]);
    client.sendFrame(ANSWER);
    EXPECT_EQ(client.receiveFrame(), stream[1]);
    client.sendFrame(ANSWER_WITH_SAY_AND_BEAM);
    // Once the last scripted message is answered, the server closes the connection without sending
    // anything more.
    EXPECT_EQ(client.receiveFrame(), std::nullopt) << "the session must end with a clean end of stream";
    client.close();

    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    EXPECT_EQ(server.commands(), (std::vector<std::string>{SCENE, INIT, ANSWER, ANSWER_WITH_SAY_AND_BEAM}));
    EXPECT_TRUE(server.shapeErrors().empty());
    // gtest builds the streamed message only when the expectation fails, so the dereference runs
    // only when an error is present.
    EXPECT_FALSE(server.sessionError()) << *server.sessionError();
}

TEST(TestServerSession, FramesSentTogetherArriveTogetherAndOneAnswerIsAwaited) {
    Script script;
    // Two frames go out in one write with one awaited answer, followed by a normal send.
    script.add(Step::sendTogether({"(time (now 1.00))", "(time (now 1.02))"})).add(Step::send("(time (now 1.04))"));
    TestServer server(script);
    server.start();
    RawClient client(server.port());
    startUp(client);

    const std::string both = frame("(time (now 1.00))") + frame("(time (now 1.02))");
    // Both frames must arrive in one receive, back to back, each with its own length prefix.
    EXPECT_EQ(client.receiveSome(4096), both);
    // One answer covers the two frames sent together, and the server then moves to the next step.
    client.sendFrame(ANSWER);
    EXPECT_EQ(client.receiveFrame(), "(time (now 1.04))");
    client.sendFrame(ANSWER);
    EXPECT_EQ(client.receiveFrame(), std::nullopt);

    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    // Scene, init and the two answers make four commands.
    EXPECT_EQ(server.commands().size(), 4u);
    EXPECT_FALSE(server.sessionError());
}

TEST(TestServerSession, SplitPrefixArrivesInTwoWritesAPauseApart) {
    const std::string message = "(time (now 2.00))";
    const auto pause = std::chrono::milliseconds(300);
    // Splits of 1 and 3 put the break inside the 4-byte prefix, at its start and near its end.
    for (std::size_t splitAt : {1, 3}) {
        SCOPED_TRACE("prefix bytes in the first write: " + std::to_string(splitAt));
        Script script;
        script.add(Step::splitPrefix(message, splitAt, pause));
        TestServer server(script);
        server.start();
        RawClient client(server.port());
        client.sendFrame(SCENE);
        ASSERT_TRUE(client.receiveFrame());

        // The pause starts after the server has the init command, so after this.
        const auto before = std::chrono::steady_clock::now();
        client.sendFrame(INIT);
        const std::string firstPart = client.receiveSome(4096);
        const auto firstRead = std::chrono::steady_clock::now() - before;
        // Reads whatever of the frame the first receive did not take, so the check below does not
        // depend on how the writes were joined.
        const std::string rest = client.receiveExactly(frame(message).size() - firstPart.size());
        // The 1 ms margin allows for clock rounding between the server's pause and the client's
        // measurement.
        EXPECT_GE(std::chrono::steady_clock::now() - before, pause - std::chrono::milliseconds(1))
            << "the second write must wait for the pause";
        EXPECT_EQ(firstPart + rest, frame(message));
        // A read within the pause shows where the first write ended; a later
        // one, on a busy machine, may have taken both writes at once.
        if (firstRead < pause - std::chrono::milliseconds(1)) {
            EXPECT_EQ(firstPart, frame(message).substr(0, splitAt));
        }
        client.sendFrame(ANSWER);
        EXPECT_EQ(client.receiveFrame(), std::nullopt);
        ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
        // Scene, init and the one answer make three commands.
        EXPECT_EQ(server.commands().size(), 3u);
    }
}

// One wire case. answered says whether the server waits for an agent answer after the step, and so
// whether the test sends one.
struct WireCase {
    const char* name;
    Step step;
    std::string expectedBytes;
    bool answered;
};

TEST(TestServerWire, EachStepPutsExactlyItsBytesOnTheWire) {
    const std::string time = "(time (now 0.50))";
    // Passing the length keeps the leading NUL byte; a plain C-string constructor would stop
    // there.
    const std::string garbage("\x00\xff((x", 5);
    // In the close-mid-frame case the prefix still announces all 17 bytes of the time message, but
    // only the first 5 payload bytes, "(time", are written before the close.
    const std::vector<WireCase> cases = {
        {"send", Step::send(time), frame(time), true},
        {"empty frame", Step::emptyFrame(), bigEndian(0), true},
        {"garbage frame", Step::garbageFrame(garbage), frame(garbage), true},
        {"close mid-frame", Step::closeMidFrame(time, 5), bigEndian(17) + "(time", false},
        {"huge prefix", Step::hugePrefixThenClose(), std::string("\x7f\xff\xff\xff"), false},
        {"pause without answer", Step::pause(std::chrono::milliseconds(10)), "", false},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.add(c.step);
        TestServer server(script);
        server.start();
        RawClient client(server.port());
        startUp(client);
        // Answered steps are read exactly and answered, after which the stream must end with no
        // further bytes. Unanswered steps send all their bytes and then close, so reading to the
        // end must give exactly those bytes.
        if (c.answered) {
            EXPECT_EQ(client.receiveExactly(c.expectedBytes.size()), c.expectedBytes);
            client.sendFrame(ANSWER);
        }
        EXPECT_EQ(client.receiveUntilEnd(), c.answered ? "" : c.expectedBytes);
        client.close();
        ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
        // Scene and init, plus the answer only when one was sent.
        EXPECT_EQ(server.commands().size(), c.answered ? 3u : 2u);
        EXPECT_FALSE(server.sessionError());
    }
}

// The agent gets the first message and closes without sending init.
TEST(TestServerSession, AgentHangingUpEarlyIsReportedNotThrown) {
    TestServer server(Script::fromRecordedStream(3));
    server.start();
    {
        RawClient client(server.port());
        client.sendFrame(SCENE);
        // The client's destructor closes the socket when this block ends.
        client.receiveFrame();
    }
    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    ASSERT_TRUE(server.sessionError());
    // The error comes through sessionError rather than as an exception, and it names the step that
    // failed; only the scene command was recorded.
    EXPECT_NE(server.sessionError()->find("init command"), std::string::npos) << *server.sessionError();
    EXPECT_EQ(server.commands(), std::vector<std::string>{SCENE});
}

TEST(TestServerSession, AgentClosingInsideAFrameIsReported) {
    TestServer server(Script::fromRecordedStream(1));
    server.start();
    {
        RawClient client(server.port());
        startUp(client);
        client.receiveFrame();
        // The prefix promises 100 bytes, but only the 7 bytes of "(he1 0)" follow before the
        // socket closes, and the error is expected to give that "7 of 100".
        client.sendRaw(bigEndian(100) + "(he1 0)");
    }
    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    ASSERT_TRUE(server.sessionError());
    EXPECT_NE(server.sessionError()->find("7 of 100"), std::string::npos) << *server.sessionError();
}

TEST(TestServerSession, MalformedCommandsAreRecordedWithTheirNumber) {
    TestServer server(Script::fromRecordedStream(2));
    server.start();
    RawClient client(server.port());
    // Ends in 9 instead of the 0 used in SCENE, which makes the first command a shape error.
    client.sendFrame("(scene rsg/agent/nao/nao_hetero.rsg 9)(syn)");
    client.receiveFrame();
    client.sendFrame(INIT);
    client.receiveFrame();
    // JOINTS has no "(syn)", so this third command is the second shape error.
    client.sendFrame(JOINTS);
    client.receiveFrame();
    client.sendFrame(ANSWER);
    EXPECT_EQ(client.receiveFrame(), std::nullopt);

    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    const std::vector<std::string> errors = server.shapeErrors();
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 checks for a prefix. Command numbers count from 1 and include scene
    // and init.
    EXPECT_EQ(errors[0].rfind("command 1: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("command 3: ", 0), 0u) << errors[1];
    EXPECT_FALSE(server.sessionError()) << "shape errors must not end the session";
}

TEST(TestServerSession, AnswersBeyondTheScriptAreStillRecorded) {
    // An agent that answers one message twice must show up as one command too many.
    TestServer server(Script::fromRecordedStream(1));
    server.start();
    RawClient client(server.port());
    startUp(client);
    // With a one-line script, the first answer below ends the session, so the second answer goes
    // to a server that is finishing.
    client.receiveFrame();
    client.sendFrame(ANSWER);
    client.sendFrame(ANSWER_WITH_SAY_AND_BEAM);
    EXPECT_EQ(client.receiveFrame(), std::nullopt);
    client.close();

    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    EXPECT_EQ(server.commands(), (std::vector<std::string>{SCENE, INIT, ANSWER, ANSWER_WITH_SAY_AND_BEAM}));
}

TEST(TestServerModes, CloseAfterAcceptEndsTheStreamAtOnce) {
    // Closes right after accepting the connection, before any command arrives.
    TestServer server(Script::closeAfterAccept());
    server.start();
    RawClient client(server.port());
    EXPECT_EQ(client.receiveUntilEnd(), "");
    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    EXPECT_TRUE(server.commands().empty());
    EXPECT_FALSE(server.sessionError());
}

TEST(TestServerModes, SilentServerNeverAnswersButRecordsAndStopsCleanly) {
    TestServer server(Script::silent());
    server.start();
    RawClient client(server.port());
    client.sendFrame(SCENE);
    // The 300 ms wait is short on purpose; a timeout shows up as runtime_error from waitReadable.
    EXPECT_THROW(client.receiveSome(16, 300), std::runtime_error) << "a silent server must send nothing";
    // Without a script to finish, a silent server stays running until it is stopped.
    EXPECT_FALSE(server.done());

    // stop has to end the session, which otherwise never ends, and close the agent's socket.
    server.stop();
    EXPECT_TRUE(server.done());
    EXPECT_EQ(client.receiveUntilEnd(), "") << "stopping must close the agent's connection";
    EXPECT_EQ(server.commands(), std::vector<std::string>{SCENE});
}

TEST(TestServerLifecycle, ShutsDownWhenNoAgentConnects) {
    // Failing here is hanging in the destructor (ctest's timeout ends it).
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "started" : "never started");
        TestServer server(Script::fromRecordedStream(1));
        // The port is known right after construction, before start.
        EXPECT_GT(server.port(), 0);
        if (started) {
            server.start();
        }
        // The 20 ms wait runs out because no agent ever connects. Destroying the server at the end
        // of the iteration must then return, whether or not it was started.
        EXPECT_FALSE(server.waitUntilDone(std::chrono::milliseconds(20)));
    }
}

TEST(TestServerLifecycle, StoppingInTheMiddleOfAScriptEndsTheSession) {
    // An hour-long pause; the test finishes in time only if stop interrupts it.
    const auto pause = std::chrono::hours(1);
    Script script;
    script.add(Step::pause(pause));
    TestServer server(script);
    server.start();
    RawClient client(server.port());
    startUp(client);
    const auto before = std::chrono::steady_clock::now();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, pause) << "stopping must cut the pause short";
    // A session that stop cuts short is reported as a session error.
    EXPECT_TRUE(server.sessionError());
}

TEST(TestServerLifecycle, BindFailureNamesTheAddress) {
    TestServer first(Script::fromRecordedStream(1));
    try {
        // The first server holds its port from construction even though it was never started, so
        // binding the same port again fails in the constructor.
        TestServer second(Script::fromRecordedStream(1), first.port());
        FAIL() << "a second server on the same port must not start";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("127.0.0.1:" + std::to_string(first.port())), std::string::npos)
            << e.what();
    }
}

TEST(TestServerLifecycle, ASessionEndingStepMustBeTheLast) {
    Script script;
    script.add(Step::hugePrefixThenClose()).add(Step::send("(time (now 1.00))"));
    // Any step that ends the session must come last, and the constructor checks this before the
    // server runs.
    EXPECT_THROW(TestServer server(script), std::invalid_argument);
}

TEST(ScriptTest, RecordedStreamGivesTheFirstLinesAsAnsweredSends) {
    const std::vector<std::string> lines = fileLines(Script::recordedStreamPath());
    Script script = Script::fromRecordedStream(3);
    // Each of the first three recorded lines becomes one SEND step that waits for an answer.
    ASSERT_EQ(script.steps.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(script.steps[i].kind, Step::Kind::SEND);
        EXPECT_TRUE(script.steps[i].awaitAnswer);
        EXPECT_EQ(script.steps[i].messages, std::vector<std::string>{lines[i]});
    }
    EXPECT_EQ(script.firstMessage, fileLines(Script::recordedFirstMessagePath()).at(0));
    // Asking for one line more than the file holds throws instead of returning a shorter script.
    EXPECT_THROW(Script::fromRecordedStream(lines.size() + 1), std::runtime_error);
}

} // namespace
