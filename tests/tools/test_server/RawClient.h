#ifndef TESTS_TOOLS_TEST_SERVER_RAWCLIENT_H
#define TESTS_TOOLS_TEST_SERVER_RAWCLIENT_H

// A bare TCP client for testing the test server. It does its own framing on purpose: the
// server's framing code must not be checked against itself.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "HangGuard.h"

namespace test_server_testing {

inline std::string bigEndian(std::uint32_t n) {
    const char bytes[4] = {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                           static_cast<char>(n)};
    return std::string(bytes, 4);
}

inline std::string frame(const std::string& payload) {
    return bigEndian(static_cast<std::uint32_t>(payload.size())) + payload;
}

class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = inet_addr("127.0.0.1");
        if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            throw std::runtime_error("raw client cannot connect");
        }
    }
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    void sendRaw(const std::string& bytes) {
        if (::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("raw client cannot send");
        }
    }
    void sendFrame(const std::string& payload) { sendRaw(frame(payload)); }

    // Waits of the client are bounded only against a hang.
    static constexpr int HANG_GUARD_MS = static_cast<int>(std::chrono::milliseconds(test_support::HANG_GUARD).count());

    // One recv call of at most `size` bytes; empty on end of stream. Throws on timeout.
    std::string receiveSome(std::size_t size, int timeoutMs = HANG_GUARD_MS) {
        waitReadable(timeoutMs);
        std::string buffer(size, '\0');
        ssize_t n = ::recv(fd_, &buffer[0], size, 0);
        if (n < 0) {
            throw std::runtime_error("raw client cannot receive");
        }
        buffer.resize(static_cast<std::size_t>(n));
        return buffer;
    }

    // Exactly `size` bytes, or fewer if the stream ends first.
    std::string receiveExactly(std::size_t size, int timeoutMs = HANG_GUARD_MS) {
        std::string bytes;
        while (bytes.size() < size) {
            std::string part = receiveSome(size - bytes.size(), timeoutMs);
            if (part.empty()) {
                break;
            }
            bytes += part;
        }
        return bytes;
    }

    // The next frame's payload, or nothing at a clean end of stream.
    std::optional<std::string> receiveFrame() {
        std::string prefix = receiveExactly(4);
        if (prefix.empty()) {
            return std::nullopt;
        }
        if (prefix.size() < 4) {
            throw std::runtime_error("stream ended inside a length prefix");
        }
        const auto* b = reinterpret_cast<const unsigned char*>(prefix.data());
        std::uint32_t size = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
        std::string payload = receiveExactly(size);
        if (payload.size() < size) {
            throw std::runtime_error("stream ended inside a payload");
        }
        return payload;
    }

    // Everything until the server ends the stream.
    std::string receiveUntilEnd() {
        std::string bytes;
        for (std::string part = receiveSome(65536); !part.empty(); part = receiveSome(65536)) {
            bytes += part;
        }
        return bytes;
    }

private:
    void waitReadable(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1) {
            throw std::runtime_error("raw client timed out waiting for data");
        }
    }

    int fd_ = -1;
};

} // namespace test_server_testing

#endif // TESTS_TOOLS_TEST_SERVER_RAWCLIENT_H
