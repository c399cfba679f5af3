/*
 * Tests the client socket against a LoopbackPeer in the same process: SetUp connects the socket
 * and then accepts on the peer, so each fixture test starts with an open connection. The tests
 * write raw bytes or length-prefixed frames on the peer and check what receiveMessage returns, how
 * frames that piled up are set aside, and how end of stream, an oversized prefix and interrupt()
 * end the connection. They also check what sendMessage refuses. The peer's waitUntilClient...
 * calls replace sleeps by waiting until bytes or the end have really arrived.
 */
#include "communication/ServerSocketImpl.h"

#include <gtest/gtest.h>

#include <thread>

#include "LoopbackPeer.h"
#include "communication/Communication.h"

using communication::ConnectionEndedError;
using communication::ServerSocketImpl;

namespace {

// sendMessage and the buffer helpers throw with this text when a size exceeds their buffer.
const char *const BUFFER_TOO_SMALL = "Trying to read more data than the size of the buffer";
// The largest frame the agent takes from the server.
const std::uint32_t ONE_MEBIBYTE = 1024u * 1024u;

class ServerSocketImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        // establishConnection returns false on success; on failure getLastError holds the reason.
        ASSERT_FALSE(socket.establishConnection()) << socket.getLastError();
        peer.accept();
    }

    LoopbackPeer peer;
    // The socket is declared after the peer because members are built in declaration order, so the
    // peer's port already exists here.
    ServerSocketImpl socket{"127.0.0.1", peer.port()};
};

TEST_F(ServerSocketImplTest, ReceivesFramesOfEverySizeWithoutLeakingOlderBytes) {
    const std::string large(20000, 'x');
    const struct {
        std::string payload;
    } frames[] = {{"(time (now 1.00))"}, {""}, {large}, {"(a)"}, {std::string(1, '\0') + "z"}};
    for (const auto &frame : frames) {
        peer.writeFrame(frame.payload);
        EXPECT_EQ(socket.receiveMessage(), frame.payload);
    }
    EXPECT_FALSE(socket.connectionClosed());
}

TEST_F(ServerSocketImplTest, AssemblesALengthPrefixSplitAcrossReads) {
    // Each part is written only once the one before has been read, so the
    // reads cannot take two parts at once.
    const std::string whole = LoopbackPeer::frame("(syn)");
    std::thread writer([this, &whole] {
        peer.writeRaw(whole.substr(0, 1));
        // Holding 0 unread bytes with nothing in flight means the receiver has already consumed
        // the part written before.
        EXPECT_TRUE(peer.waitUntilClientHolds(0));
        peer.writeRaw(whole.substr(1, 3));
        EXPECT_TRUE(peer.waitUntilClientHolds(0));
        peer.writeRaw(whole.substr(4));
    });
    EXPECT_EQ(socket.receiveMessage(), "(syn)");
    writer.join();
}

TEST_F(ServerSocketImplTest, SkipsFramesThatPiledUpAndKeepsThemAside) {
    const std::string piled = LoopbackPeer::frame("first") + LoopbackPeer::frame("second") + LoopbackPeer::frame("third");
    peer.writeRaw(piled);
    // All three frames must sit in the client's buffer before the read; otherwise receiveMessage
    // could return before the later ones arrive.
    ASSERT_TRUE(peer.waitUntilClientHolds(piled.size()));
    EXPECT_EQ(socket.receiveMessage(), "third");
    // The older frames are kept in arrival order, and only the newest is returned.
    EXPECT_EQ(socket.getSkippedMessages(), (std::vector<std::string>{"first", "second"}));

    peer.writeFrame("fourth");
    EXPECT_EQ(socket.receiveMessage(), "fourth");
    // The next receive replaces the skipped list, which is now empty because nothing piled up.
    EXPECT_TRUE(socket.getSkippedMessages().empty());
}

TEST_F(ServerSocketImplTest, KeepsTheLastFrameWhenTheServerClosesRightAfterIt) {
    peer.writeFrame("last");
    peer.closeConnection();
    // Waiting for the end makes sure the frame and the end of stream are both pending before the
    // first read.
    ASSERT_TRUE(peer.waitUntilClientSeesEnd());
    EXPECT_EQ(socket.receiveMessage(), "last");
    EXPECT_THROW(socket.receiveMessage(), ConnectionEndedError);
    EXPECT_TRUE(socket.connectionClosed());
}

TEST_F(ServerSocketImplTest, EndOfStreamInsideAFrameEndsTheConnection) {
    const struct {
        const char *name;
        std::string bytes;
    } cuts[] = {{"inside the prefix", LoopbackPeer::frame("abcdef").substr(0, 2)},
                {"inside the payload", LoopbackPeer::frame("abcdef").substr(0, 7)},
                {"before any byte", ""}};
    for (const auto &cut : cuts) {
        // Each cut uses its own peer and client instead of the fixture's, because every case
        // closes its connection.
        LoopbackPeer server;
        ServerSocketImpl client("127.0.0.1", server.port());
        ASSERT_FALSE(client.establishConnection());
        server.accept();
        server.writeRaw(cut.bytes);
        server.closeConnection();
        try {
            client.receiveMessage();
            ADD_FAILURE() << cut.name << ": no error";
        } catch (const ConnectionEndedError &error) {
            EXPECT_STREQ(error.what(), "connection has ended in receive") << cut.name;
        }
        EXPECT_TRUE(client.connectionClosed()) << cut.name;
    }
}

TEST_F(ServerSocketImplTest, TakesAFrameOfExactlyOneMebibyte) {
    const std::string largest(ONE_MEBIBYTE, 'x');
    // More than the loopback buffers need to hold: written while the socket reads.
    std::thread writer([&] { peer.writeFrame(largest); });
    const std::string received = socket.receiveMessage();
    writer.join();
    EXPECT_EQ(received.size(), largest.size());
    // Comparing with == keeps a failure from printing two strings of a megabyte each.
    EXPECT_TRUE(received == largest) << "payload bytes differ";

    peer.writeFrame("(a)");
    EXPECT_EQ(socket.receiveMessage(), "(a)") << "the stream stays in step after the largest frame";
}

TEST_F(ServerSocketImplTest, RefusesAFrameOneByteBeyondTheLimitWithoutReadingIt) {
    // Only the prefix is sent: the refusal must not wait for the payload.
    peer.writeRaw(LoopbackPeer::prefix(ONE_MEBIBYTE + 1));
    try {
        socket.receiveMessage();
        FAIL() << "no error";
    } catch (const ConnectionEndedError &) {
        FAIL() << "an oversized frame is a broken stream, not a normal end";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "incoming frame of 1048577 bytes exceeds the limit of 1048576 bytes");
    }
    // A refused frame leaves the connection closed.
    EXPECT_TRUE(socket.connectionClosed());
}

TEST_F(ServerSocketImplTest, SendsFramesUpToTheBufferSizeAndRefusesLarger) {
    // The 4-byte length prefix shares the buffer, so BUFFER_SIZE - 4 payload bytes is the largest
    // frame that fits, and one more byte is refused.
    const std::string fits(ServerSocketImpl::BUFFER_SIZE - 4, 'a');
    socket.sendMessage(fits);
    std::string received;
    ASSERT_TRUE(peer.readFrame(received));
    EXPECT_EQ(received, fits);

    try {
        socket.sendMessage(fits + "b");
        FAIL() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), BUFFER_TOO_SMALL);
    }
    socket.sendMessage("(syn)");
    ASSERT_TRUE(peer.readFrame(received));
    EXPECT_EQ(received, "(syn)") << "nothing of the refused frame may have been written";
}

TEST_F(ServerSocketImplTest, BufferHelpersRefuseSizesBeyondTheirCapacity) {
    char buffer[4];
    // Both helpers are asked to move 5 bytes through a buffer of capacity 4.
    EXPECT_THROW(socket.readToBuffer(5, buffer, 4), std::runtime_error);
    EXPECT_THROW(socket.sendFromBuffer(5, buffer, 4), std::runtime_error);
}

TEST_F(ServerSocketImplTest, SendingToAServerThatHasGoneIsAConnectionEnd) {
    peer.closeConnection();
    ASSERT_TRUE(peer.waitUntilClientSeesEnd());
    // The kernel still accepts the first write; the closed end answers it with a reset.
    socket.sendMessage("(syn)");
    ASSERT_TRUE(peer.waitUntilClientReset());
    // After the reset, sending must raise ConnectionEndedError and not some other error.
    EXPECT_THROW(socket.sendMessage("(syn)"), ConnectionEndedError);
}

TEST_F(ServerSocketImplTest, InterruptWakesAReceiverWaitingInAnotherThread) {
    // Whether the receiver is already blocked when interrupt() comes or only
    // starts reading after it, it ends with the connection; without the
    // interrupt it would wait for a frame that never comes.
    std::thread receiver([this] { EXPECT_THROW(socket.receiveMessage(), ConnectionEndedError); });
    socket.interrupt();
    receiver.join();
    EXPECT_TRUE(socket.connectionClosed());
    EXPECT_THROW(socket.receiveMessage(), ConnectionEndedError) << "no frame after an interrupt";
}

TEST(ServerSocketImplConnect, ReportsWhyItCannotConnect) {
    const struct {
        const char *host;
        int port;
        const char *reason;
    } cases[] = {{"localhost", 3100, "not a dotted IPv4 address"},
                 {"127.0.0.1", 0, "port out of range"},
                 {"127.0.0.1", 1, "Connection refused"}};
    for (const auto &c : cases) {
        ServerSocketImpl socket(c.host, c.port);
        EXPECT_TRUE(socket.establishConnection()) << c.host << ":" << c.port;
        EXPECT_EQ(socket.getLastError(), c.reason);
        EXPECT_TRUE(socket.connectionClosed());
    }
}

TEST(CommunicationTest, DropsOutgoingMessagesOnceClosedAndKeepsTheNewestMessage) {
    LoopbackPeer peer;
    communication::Communication communication(std::make_unique<ServerSocketImpl>("127.0.0.1", peer.port()));
    EXPECT_TRUE(communication.connectionClosed()) << "closed until connected";
    // Sending before a connection exists must not throw.
    communication.sendMessage("(syn)");

    ASSERT_FALSE(communication.establishConnection());
    peer.accept();
    const std::string piled = LoopbackPeer::frame("old") + LoopbackPeer::frame("new");
    peer.writeRaw(piled);
    ASSERT_TRUE(peer.waitUntilClientHolds(piled.size()));
    communication.receiveMessage();
    // Of the two frames that piled up, the newest becomes the current message and the older one is
    // kept as skipped.
    EXPECT_EQ(communication.getCurrentMessage(), "new");
    EXPECT_EQ(communication.getSkippedMessages(), std::vector<std::string>{"old"});

    communication.closeConnection();
    // Once the connection is closed, sending is dropped without an exception.
    EXPECT_NO_THROW(communication.sendMessage("(syn)"));
}

} // namespace
