/*
 * Runs a one-connection loopback TCP server on its own thread, plays a Script against the agent
 * and records every length-prefixed command it receives. The constructor binds and listens, start
 * launches runSession once, and stop writes a byte into a wake pipe that every wait also watches,
 * so a blocked session ends with the stopped error and is joined. In normal mode the session reads
 * the scene command, sends the first message, reads the init command, runs the steps, then
 * half-closes and drains. Commands, shape errors, the first session error and done_ are guarded by
 * mutex_ and read from other threads through the accessors.
 */
#include "TestServer.h"

#include "CommandShape.h"
#include "Framing.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace test_server {

namespace {

// Ends the session early; its text becomes the session error.
class SessionAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Blocking waits and pauses end with this text when stop interrupts them.
const char* const STOPPED_TEXT = "test server stopped before the script ended";

// The agent's own send buffer is far smaller; anything above this is a broken prefix. The agent
// caps the frames it takes from the server at the same 1 MiB.
constexpr std::uint32_t MAX_COMMAND_LENGTH = 1u << 20;

// How long to wait for the agent to hang up after the server has ended its side.
constexpr int DRAIN_TIMEOUT_MS = 1000;

std::string errorText(int error) {
    return std::strerror(error);
}

} // namespace

TestServer::TestServer(Script script, int port) : script_(std::move(script)) {
    // The loop stops before the last index, so a step that ends the session is allowed only in the
    // last position. Steps {send, closeMidFrame, send} throw for step 2.
    for (std::size_t i = 0; i + 1 < script_.steps.size(); ++i) {
        if (script_.steps[i].endsSession()) {
            throw std::invalid_argument("step " + std::to_string(i + 1)
                                        + " closes the connection, so it must be the last step");
        }
    }
    if (port < 0 || port > 65535) {
        throw std::runtime_error("test server cannot listen on port " + std::to_string(port) + ": not a TCP port");
    }

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        throw std::runtime_error("test server cannot create a socket: " + errorText(errno));
    }
    // SO_REUSEADDR lets a fixed port be bound again while an earlier connection on it is still in
    // TIME_WAIT.
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listenFd_, 1) != 0) {
        // errno is saved before close, which could overwrite it.
        int error = errno;
        ::close(listenFd_);
        throw std::runtime_error("test server cannot listen on 127.0.0.1:" + std::to_string(port) + ": "
                                 + errorText(error));
    }
    // Reads back the bound port. With port 0 the kernel picks a free one, and port() reports that
    // port.
    socklen_t length = sizeof(address);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);

    // Non-blocking so the single write in stop never blocks. The byte is never read, so the pipe
    // stays readable and every later poll sees the stop.
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        int error = errno;
        ::close(listenFd_);
        throw std::runtime_error("test server cannot create its wake-up pipe: " + errorText(error));
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
}

TestServer::~TestServer() {
    // stop joins the session thread before the descriptors it polls are closed.
    stop();
    // acceptConnection sets listenFd_ to -1 after closing it, so the socket is closed here only if
    // no connection was accepted.
    if (listenFd_ >= 0) {
        ::close(listenFd_);
    }
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

int TestServer::port() const {
    return port_;
}

void TestServer::start() {
    // lifecycleMutex_ keeps start and stop from interleaving, so no thread can start after stop
    // has decided there is none to join.
    std::lock_guard<std::mutex> lock(lifecycleMutex_);
    if (stopRequested_) {
        throw std::logic_error("test server already stopped");
    }
    // exchange makes a second start throw without launching a second thread.
    if (started_.exchange(true)) {
        throw std::logic_error("test server already started");
    }
    session_ = std::thread(&TestServer::runSession, this);
}

bool TestServer::waitUntilDone(std::chrono::milliseconds timeout) {
    // Without start no thread would ever set done_, so this returns false at once instead of
    // waiting out the full timeout.
    if (!started_) {
        return false;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate guards against spurious wakeups. The result is done_ at return, which turns
    // true as soon as runSession finishes.
    return doneChanged_.wait_for(lock, timeout, [this] { return done_; });
}

bool TestServer::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

void TestServer::stop() {
    std::lock_guard<std::mutex> lock(lifecycleMutex_);
    // exchange writes the wake byte only on the first stop. Calling stop before start just sets
    // the flag, so a later start throws.
    if (!stopRequested_.exchange(true)) {
        // Every wait of the session also watches this pipe, so it wakes at once.
        ssize_t ignored = ::write(wakeWrite_, "x", 1);
        (void)ignored;
    }
    // Joining under lifecycleMutex_ makes a second stop wait until the first join is done; after
    // that session_ is no longer joinable.
    if (session_.joinable()) {
        session_.join();
    }
}

std::vector<std::string> TestServer::commands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

std::vector<std::string> TestServer::shapeErrors() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shapeErrors_;
}

std::optional<std::string> TestServer::sessionError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessionError_;
}

void TestServer::runSession() {
    try {
        // If stop comes before a client connects, the accept wait throws the stopped error.
        connectionFd_ = acceptConnection();
        switch (script_.mode) {
        case Script::Mode::CLOSE_AFTER_ACCEPT:
            closeConnection();
            break;
        case Script::Mode::SILENT:
            runSilentSession();
            break;
        case Script::Mode::NORMAL:
            runNormalSession();
            break;
        }
    } catch (const SessionAbort& e) {
        setSessionError(e.what());
    } catch (const std::exception& e) {
        setSessionError(std::string("test server failure: ") + e.what());
    }
    // Closing here covers every path, aborts included, and is a no-op once the descriptor is -1.
    closeConnection();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // done_ is set under mutex_ before the notify, so waitUntilDone cannot miss the change.
        done_ = true;
    }
    doneChanged_.notify_all();
}

void TestServer::runNormalSession() {
    // The start-up exchange has a fixed order: record gives these two commands indices 0 and 1 and
    // checks them as scene and init.
    awaitCommand("the scene command");
    sendBytes(encodeFrame(script_.firstMessage));
    awaitCommand("the init command");
    for (std::size_t i = 0; i < script_.steps.size(); ++i) {
        runStep(script_.steps[i], i);
    }
    // Reached only if no step aborted. After a CLOSE_MID_FRAME or HUGE_PREFIX_THEN_CLOSE step,
    // this half-close is what ends the agent's stream mid-frame.
    drainAndClose();
}

void TestServer::runSilentSession() {
    std::string payload;
    // Reads until the agent closes cleanly between frames. A close inside a frame throws from
    // readFrame.
    while (readFrame(payload) == ReadResult::FRAME) {
        record(payload);
    }
}

void TestServer::runStep(const Step& step, std::size_t index) {
    // PAUSE and HUGE_PREFIX_THEN_CLOSE carry no message, so their payload is empty. EMPTY_FRAME
    // holds one empty string and becomes a frame of length 0.
    const std::string payload = step.messages.empty() ? std::string() : step.messages.front();
    switch (step.kind) {
    case Step::Kind::SEND:
    case Step::Kind::GARBAGE_FRAME:
    case Step::Kind::EMPTY_FRAME:
        sendBytes(encodeFrame(payload));
        break;
    case Step::Kind::SEND_TOGETHER: {
        // All frames are encoded first so they leave through one sendBytes call, back to back in
        // the stream.
        std::string frames;
        for (const std::string& message : step.messages) {
            frames += encodeFrame(message);
        }
        sendBytes(frames);
        break;
    }
    case Step::Kind::SPLIT_PREFIX: {
        // With splitAt 1 the first write is one prefix byte. After the pause, the rest of the
        // prefix and the payload follow.
        const std::string frame = encodeFrame(payload);
        sendBytes(frame.substr(0, step.splitAt));
        pauseFor(step.delay);
        sendBytes(frame.substr(step.splitAt));
        break;
    }
    case Step::Kind::CLOSE_MID_FRAME:
        // The full prefix still announces the whole payload, but only splitAt payload bytes
        // follow. With a 10-byte message and splitAt 5, the agent gets the prefix and 5 of the 10
        // bytes.
        sendBytes(encodeFrame(payload).substr(0, LENGTH_PREFIX_SIZE + step.splitAt));
        break;
    case Step::Kind::HUGE_PREFIX_THEN_CLOSE:
        // Only the prefix goes out, and the announced payload never follows.
        sendBytes(encodeLength(step.announcedLength));
        break;
    case Step::Kind::PAUSE:
        pauseFor(step.delay);
        break;
    }
    // Session-ending steps never read, even if awaitAnswer was left true. Step numbers in errors
    // count from 1.
    if (step.awaitAnswer && !step.endsSession()) {
        awaitCommand("the answer to step " + std::to_string(index + 1));
    }
}

void TestServer::awaitCommand(const std::string& what) {
    std::string payload;
    // A clean close before the frame aborts with a message naming what was awaited. A close inside
    // a frame has already thrown in readFrame.
    if (readFrame(payload) == ReadResult::END_OF_STREAM) {
        throw SessionAbort("agent closed the connection while the server waited for " + what);
    }
    record(payload);
}

void TestServer::closeConnection() {
    if (connectionFd_ >= 0) {
        ::close(connectionFd_);
        // Resetting to -1 makes a second call harmless.
        connectionFd_ = -1;
    }
}

void TestServer::drainAndClose() {
    // Half-close first: the agent reads a clean end of stream, and whatever it still sends is
    // read here instead of being thrown away by a reset.
    ::shutdown(connectionFd_, SHUT_WR);
    std::string rest;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DRAIN_TIMEOUT_MS);
    while (true) {
        // There is one overall deadline of DRAIN_TIMEOUT_MS, not one per read, because each pass
        // recomputes the time left.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Running out of time or a stop request ends the drain without a session error.
        if (left.count() <= 0 || poll(connectionFd_, POLLIN, static_cast<int>(left.count())) != PollResult::READY) {
            break;
        }
        char buffer[4096];
        ssize_t n = ::recv(connectionFd_, buffer, sizeof(buffer), MSG_DONTWAIT);
        // Interruptions and spurious readiness retry until the deadline.
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        // 0 is the agent's own end of stream, and other errors end the drain too.
        if (n <= 0) {
            break;
        }
        rest.append(buffer, static_cast<std::size_t>(n));
    }
    closeConnection();

    // The bytes are cut into frames only now, since the drain reads raw chunks that need not end
    // on frame boundaries.
    std::size_t pos = 0;
    while (rest.size() - pos >= LENGTH_PREFIX_SIZE) {
        std::uint32_t length = decodeLength(reinterpret_cast<const unsigned char*>(rest.data() + pos));
        // A prefix announcing more bytes than remain stops the split. A prefix for 10 bytes
        // followed by only 6 leaves 10 bytes over, which is reported below.
        if (rest.size() - pos - LENGTH_PREFIX_SIZE < length) {
            break;
        }
        record(rest.substr(pos + LENGTH_PREFIX_SIZE, length));
        pos += LENGTH_PREFIX_SIZE + length;
    }
    if (pos != rest.size()) {
        // Leftover bytes are recorded as a shape error, not a session error, since the script
        // itself ran to its end.
        std::lock_guard<std::mutex> lock(mutex_);
        shapeErrors_.push_back("incomplete frame at the end of the session (" + std::to_string(rest.size() - pos)
                               + " bytes left over)");
    }
}

int TestServer::acceptConnection() {
    // Blocks until a client connects or stop is requested.
    waitFor(listenFd_, POLLIN);
    int fd = -1;
    do {
        fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw SessionAbort("test server cannot accept a connection: " + errorText(errno));
    }
    // One session per server: stop listening so a second client is refused, not queued.
    ::close(listenFd_);
    listenFd_ = -1;
    int one = 1;
    // Small frames and split prefixes must leave as separate segments, as scripted.
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return fd;
}

TestServer::PollResult TestServer::poll(int fd, short events, int timeoutMs) {
    // Checked before polling, so a stop set before this call returns at once.
    if (stopRequested_) {
        return PollResult::STOPPED;
    }
    // Every wait also watches the wake pipe, and a timeout of -1 waits without limit.
    pollfd fds[2] = {{fd, events, 0}, {wakeRead_, POLLIN, 0}};
    while (true) {
        int n = ::poll(fds, 2, timeoutMs);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw SessionAbort("test server cannot wait on its socket: " + errorText(errno));
        }
        // The wake pipe wins over a ready socket, so a stop is seen even while data keeps
        // arriving.
        if (fds[1].revents != 0) {
            return PollResult::STOPPED;
        }
        return n == 0 ? PollResult::TIMEOUT : PollResult::READY;
    }
}

void TestServer::waitFor(int fd, short events) {
    if (poll(fd, events, -1) == PollResult::STOPPED) {
        throw SessionAbort(STOPPED_TEXT);
    }
}

void TestServer::pauseFor(std::chrono::milliseconds duration) {
    // Waiting on the wake pipe alone: only a stop request can cut the pause short.
    pollfd wake = {wakeRead_, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + duration;
    // A zero or already passed duration returns at once, unless stop was already requested, in
    // which case the pause throws.
    while (!stopRequested_) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return;
        }
        // A result of 0 is the timeout and loops back to find no time left. A result below 0 from
        // a signal loops too.
        int n = ::poll(&wake, 1, static_cast<int>(left.count()));
        // Readiness here can only come from the wake pipe, so it means stop was requested.
        if (n > 0) {
            break;
        }
    }
    throw SessionAbort(STOPPED_TEXT);
}

void TestServer::sendBytes(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Waiting for POLLOUT first lets a stop interrupt a send to an agent that is not reading.
        waitFor(connectionFd_, POLLOUT);
        // MSG_NOSIGNAL turns a closed peer into EPIPE instead of a SIGPIPE that would end the
        // process. A partial send continues from the new offset.
        ssize_t n = ::send(connectionFd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            if (errno == EPIPE || errno == ECONNRESET) {
                throw SessionAbort("agent closed the connection while the server was sending");
            }
            throw SessionAbort("test server cannot send: " + errorText(errno));
        }
        sent += static_cast<std::size_t>(n);
    }
}

std::size_t TestServer::readBytes(char* buffer, std::size_t size) {
    // Returns fewer than size bytes only when the agent ends the stream, and 0 means it ended
    // before any byte.
    std::size_t received = 0;
    while (received < size) {
        waitFor(connectionFd_, POLLIN);
        ssize_t n = ::recv(connectionFd_, buffer + received, size - received, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            if (errno == ECONNRESET) {
                throw SessionAbort("agent reset the connection");
            }
            throw SessionAbort("test server cannot receive: " + errorText(errno));
        }
        if (n == 0) {
            break;
        }
        received += static_cast<std::size_t>(n);
    }
    return received;
}

TestServer::ReadResult TestServer::readFrame(std::string& payload) {
    unsigned char prefix[LENGTH_PREFIX_SIZE];
    std::size_t got = readBytes(reinterpret_cast<char*>(prefix), LENGTH_PREFIX_SIZE);
    // No byte at all is a clean end between frames.
    if (got == 0) {
        return ReadResult::END_OF_STREAM;
    }
    if (got < LENGTH_PREFIX_SIZE) {
        throw SessionAbort("agent closed the connection inside a length prefix (" + std::to_string(got) + " of 4 bytes)");
    }
    std::uint32_t length = decodeLength(prefix);
    // Checked before allocating, so a broken prefix never makes the server reserve up to 4 GiB.
    if (length > MAX_COMMAND_LENGTH) {
        throw SessionAbort("agent announced a frame of " + std::to_string(length) + " bytes, more than any command");
    }
    payload.assign(length, '\0');
    // A zero-length frame is valid and yields an empty payload without reading.
    if (length > 0) {
        got = readBytes(&payload[0], length);
        if (got < length) {
            throw SessionAbort("agent closed the connection after " + std::to_string(got) + " of " +
                               std::to_string(length) + " payload bytes");
        }
    }
    return ReadResult::FRAME;
}

void TestServer::record(const std::string& frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The index is taken under the same lock as the push, so the numbering matches the order in
    // commands().
    const std::size_t index = commands_.size();
    commands_.push_back(frame);
    std::optional<std::string> error;
    // The first command is checked as the scene command and the second as the init command, in
    // silent mode as well.
    if (index == 0) {
        error = checkSceneCommand(frame);
    } else if (index == 1) {
        error = checkInitCommand(frame);
    } else {
        error = checkCommandShape(frame);
    }
    if (error) {
        // Numbered from 1, so the third command received reports as "command 3".
        shapeErrors_.push_back("command " + std::to_string(index + 1) + ": " + *error);
    }
}

void TestServer::setSessionError(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the first error is kept, and a later abort does not overwrite it.
    if (!sessionError_) {
        sessionError_ = text;
    }
}

} // namespace test_server
