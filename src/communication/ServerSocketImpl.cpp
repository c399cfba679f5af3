/*
 * Implements the length-prefixed TCP protocol over POSIX sockets. establishConnection validates
 * the port and address, creates a descriptor when none is open, and connects with Nagle disabled.
 * receiveMessage reads whole frames and keeps reading while bytes are already waiting, returning
 * the newest frame and recording the older ones as skipped. sendMessage writes a 4-byte big-endian
 * length and the payload through a fixed buffer. closeConnection resets the descriptor to -1, so a
 * later establishConnection creates a fresh socket. A vanished peer surfaces as
 * ConnectionEndedError; other failures surface as std::runtime_error.
 */
#include "communication/ServerSocketImpl.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace communication {

namespace {

const char *const RECEIVE_ENDED = "connection has ended in receive";
const char *const SEND_ENDED = "connection has ended in send";
const char *const BUFFER_TOO_SMALL = "Trying to read more data than the size of the buffer";

// Errno values treated as the server having gone away rather than as a local failure.
bool isPeerGone(int error) {
    return error == ECONNRESET || error == EPIPE || error == ENOTCONN;
}

} // namespace

ServerSocketImpl::ServerSocketImpl(const std::string &host, int port) : serverHost(host), serverPort(port) {}

ServerSocketImpl::~ServerSocketImpl() {
    if (socketDescriptor >= 0) {
        ::close(socketDescriptor);
    }
    closed = true;
}

// Returns true on failure with lastError set; closed is cleared first and set again on each
// failure path.
bool ServerSocketImpl::establishConnection() {
    closed = false;
    lastError.clear();
    if (socketDescriptor == -1) {
        if (serverPort <= 0 || serverPort > 65535) {
            lastError = "port out of range";
            closed = true;
            return true;
        }
        serverAddress = sockaddr_in{};
        serverAddress.sin_family = AF_INET;
        serverAddress.sin_port = htons(static_cast<std::uint16_t>(serverPort));
        // inet_pton returns 1 only for a dotted IPv4 address, so a hostname such as "localhost"
        // fails here.
        if (inet_pton(AF_INET, serverHost.c_str(), &serverAddress.sin_addr) != 1) {
            lastError = "not a dotted IPv4 address";
            closed = true;
            return true;
        }
        socketDescriptor = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socketDescriptor < 0) {
            lastError = std::strerror(errno);
            closed = true;
            return true;
        }
    }
    initializeSocket();
    // A failed connect closes the descriptor, so the next attempt starts with a new socket.
    if (::connect(socketDescriptor, reinterpret_cast<const sockaddr *>(&serverAddress), sizeof(serverAddress)) != 0) {
        lastError = std::strerror(errno);
        closeConnection();
        return true;
    }
    return false;
}

// TCP_NODELAY sends each small per-cycle message immediately instead of waiting to coalesce it
// with later data.
void ServerSocketImpl::initializeSocket() {
    int noDelay = 1;
    ::setsockopt(socketDescriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
}

void ServerSocketImpl::closeConnection() {
    if (socketDescriptor >= 0) {
        ::close(socketDescriptor);
        socketDescriptor = -1;
    }
    closed = true;
}

void ServerSocketImpl::interrupt() {
    if (socketDescriptor >= 0) {
        ::shutdown(socketDescriptor, SHUT_RDWR);
    }
}

bool ServerSocketImpl::connectionClosed() {
    return closed;
}

const std::vector<std::string> &ServerSocketImpl::getSkippedMessages() const {
    return skippedMessages;
}

const std::string &ServerSocketImpl::getLastError() const {
    return lastError;
}

// Loops because read may return fewer bytes than asked. EINTR retries; end of stream or a
// peer-gone errno closes and throws ConnectionEndedError, and any other error closes and throws
// std::runtime_error with its text.
void ServerSocketImpl::readExactly(char *buffer, std::uint32_t size) {
    std::uint32_t filled = 0;
    while (filled < size) {
        ssize_t count = ::read(socketDescriptor, buffer + filled, size - filled);
        if (count > 0) {
            filled += static_cast<std::uint32_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // errno is saved before closeConnection, whose close call may overwrite it.
        int error = count < 0 ? errno : 0;
        closeConnection();
        if (count == 0 || isPeerGone(error)) {
            throw ConnectionEndedError(RECEIVE_ENDED);
        }
        throw std::runtime_error(std::string(RECEIVE_ENDED) + ": " + std::strerror(error));
    }
}

void ServerSocketImpl::readToBuffer(std::uint32_t size, char *buffer, std::uint32_t capacity) {
    if (capacity < size) {
        throw std::runtime_error(BUFFER_TOO_SMALL);
    }
    readExactly(buffer, size);
}

std::uint32_t ServerSocketImpl::readLengthPrefix() {
    // The prefix is read into receiveBuffer and assembled big-endian: bytes 00 00 01 2C give 300.
    readExactly(receiveBuffer.data(), 4);
    const auto *bytes = reinterpret_cast<const unsigned char *>(receiveBuffer.data());
    std::uint32_t size = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                         (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
    // Checked before any allocation, so a corrupt prefix cannot make messageBuffer grow past 1
    // MiB.
    if (size > MAX_FRAME_SIZE) {
        closeConnection();
        throw std::runtime_error("incoming frame of " + std::to_string(size) + " bytes exceeds the limit of " +
                                 std::to_string(MAX_FRAME_SIZE) + " bytes");
    }
    return size;
}

bool ServerSocketImpl::moreInputWaiting() {
    pollfd request{socketDescriptor, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&request, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0 || !(request.revents & POLLIN)) {
        return false;
    }
    // Readable may only mean the server has closed: then keep the frame we
    // already hold; the next receive reports the end.
    char probe;
    ssize_t count;
    do {
        count = ::recv(socketDescriptor, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    } while (count < 0 && errno == EINTR);
    return count > 0;
}

std::string ServerSocketImpl::receiveMessage() {
    skippedMessages.clear();
    if (socketDescriptor < 0) {
        closed = true;
        throw ConnectionEndedError(RECEIVE_ENDED);
    }
    std::uint32_t size = 0;
    bool haveFrame = false;
    // Reads one frame per pass; a frame already held is saved as skipped before the next one
    // overwrites messageBuffer. For example, three queued frames leave two in skippedMessages and
    // return the third.
    do {
        if (haveFrame) {
            skippedMessages.emplace_back(messageBuffer.data(), size);
        }
        size = readLengthPrefix();
        // The buffer only grows, so it may be longer than size; the returned string uses size, not
        // the buffer length.
        if (messageBuffer.size() < size) {
            messageBuffer.assign(size, 0);
        }
        readToBuffer(size, messageBuffer.data(), size);
        haveFrame = true;
    } while (moreInputWaiting());
    return std::string(messageBuffer.data(), size);
}

void ServerSocketImpl::sendFromBuffer(std::uint32_t size, const char *buffer, std::uint32_t capacity) {
    if (capacity < size) {
        throw std::runtime_error(BUFFER_TOO_SMALL);
    }
    std::uint32_t written = 0;
    while (written < size) {
        // MSG_NOSIGNAL: a server that has gone must end the agent with an
        // error, not kill it with SIGPIPE.
        ssize_t count = ::send(socketDescriptor, buffer + written, size - written, MSG_NOSIGNAL);
        if (count > 0) {
            written += static_cast<std::uint32_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Unlike a receive error, a send error does not close the descriptor; a zero count gives a
        // runtime_error without errno text.
        int error = count < 0 ? errno : 0;
        if (isPeerGone(error)) {
            throw ConnectionEndedError(SEND_ENDED);
        }
        throw std::runtime_error(std::string(SEND_ENDED) + (error ? std::string(": ") + std::strerror(error) : ""));
    }
}

void ServerSocketImpl::sendMessage(const std::string &message) {
    // The 4-byte prefix shares sendBuffer, so payloads above 16380 bytes are refused before
    // anything is sent.
    if (message.size() + 4 > static_cast<std::size_t>(BUFFER_SIZE)) {
        throw std::runtime_error(BUFFER_TOO_SMALL);
    }
    auto size = static_cast<std::uint32_t>(message.size());
    // Writes the length big-endian, e.g. 70000 bytes gives 00 01 11 70.
    sendBuffer[0] = static_cast<char>((size >> 24) & 0xff);
    sendBuffer[1] = static_cast<char>((size >> 16) & 0xff);
    sendBuffer[2] = static_cast<char>((size >> 8) & 0xff);
    sendBuffer[3] = static_cast<char>(size & 0xff);
    std::memcpy(sendBuffer.data() + 4, message.data(), size);
    sendFromBuffer(size + 4, sendBuffer.data(), BUFFER_SIZE);
}

} // namespace communication
