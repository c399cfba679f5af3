/*
 * Checks TrainerConnection against a FakeMonitor on the loopback address. send frames each command
 * as a four-byte big-endian length followed by the text. drain reads whatever bytes are waiting
 * without blocking and returns their count. drain and the constructor throw runtime_error when the
 * server hangs up or cannot be reached. HANG_GUARD bounds every wait, so a broken connection fails
 * the test instead of hanging it.
 */
#include "TrainerConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "FakeMonitor.h"
#include "HangGuard.h"

using namespace std::chrono_literals;
using motion_lab::TrainerConnection;
using motion_lab_testing::FakeMonitor;
using test_support::HANG_GUARD;

namespace {

TEST(TrainerConnectionTest, SendsEachCommandAsOneBigEndianFrame) {
    FakeMonitor monitor;
    TrainerConnection trainer("127.0.0.1", monitor.port());
    trainer.send("(playMode PlayOn)");
    const std::string command(300, 'x');
    trainer.send(command);

    // 17 bytes is 0x11 and 300 is 0x012c, with the high byte first.
    const std::string expected = std::string("\0\0\0\x11", 4) + "(playMode PlayOn)" + std::string("\0\0\x01\x2c", 4) +
                                 command;
    // The bytes can arrive in pieces, so wait for all of them before comparing.
    ASSERT_TRUE(monitor.waitReceived(expected.size(), HANG_GUARD));
    EXPECT_EQ(monitor.received(), expected);
}

TEST(TrainerConnectionTest, DrainReadsTheWholeStreamWithoutEverWaiting) {
    // A 1 MiB scene for the fake monitor to stream; the drains must add up to exactly its size.
    const std::string scene(1 << 20, 's');
    FakeMonitor monitor(scene);
    TrainerConnection trainer("127.0.0.1", monitor.port());

    // The scene only gets through as it is read; most drains find some of it,
    // some find nothing yet. A drain that waited for more would hang at the end.
    std::size_t total = 0;
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (total < scene.size() && std::chrono::steady_clock::now() < deadline) {
        total += trainer.drain();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(total, scene.size());
    EXPECT_TRUE(monitor.waitStreamDelivered(HANG_GUARD)) << "the server's writes must not be left blocked";
    EXPECT_EQ(trainer.drain(), 0u) << "nothing waiting is no error";
}

TEST(TrainerConnectionTest, DrainReportsAServerThatHungUp) {
    FakeMonitor monitor;
    TrainerConnection trainer("127.0.0.1", monitor.port());
    monitor.hangUp();
    // The end of the connection reaches the lab's side soon, but not by a
    // time anyone can name: drain until it is noticed.
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    try {
        while (std::chrono::steady_clock::now() < deadline) {
            trainer.drain();
            std::this_thread::sleep_for(1ms);
        }
        // Reached only if no drain threw before the deadline.
        ADD_FAILURE() << "the end of the connection went unnoticed";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find("closed its monitor port"), std::string::npos) << error.what();
    }
}

TEST(TrainerConnectionTest, NoServerIsAnErrorNamingTheAddress) {
    // The port of a monitor that has already been destroyed, so nothing listens there any more.
    int port;
    {
        FakeMonitor closed;
        port = closed.port();
    }
    try {
        TrainerConnection trainer("127.0.0.1", port);
        ADD_FAILURE() << "connected to nothing";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find("monitor port at 127.0.0.1:" + std::to_string(port)),
                  std::string::npos)
            << error.what();
    }
    // A host name under the reserved example domain is an error too.
    EXPECT_THROW(TrainerConnection("localhost.example", 3200), std::runtime_error);
}

} // namespace
