#ifndef TESTS_COMMUNICATION_LOOPBACKPEER_H
#define TESTS_COMMUNICATION_LOOPBACKPEER_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

// The server end of one loopback connection, writing raw bytes so tests
// control exactly how frames arrive.
class LoopbackPeer {
public:
    LoopbackPeer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
            ::listen(listener, 1) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        socklen_t length = sizeof(address);
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
        boundPort = ntohs(address.sin_port);
    }

    ~LoopbackPeer() {
        closeConnection();
        ::close(listener);
    }

    int port() const { return boundPort; }

    void accept() { connection = ::accept(listener, nullptr, nullptr); }

    void closeConnection() {
        if (connection >= 0) {
            ::close(connection);
            connection = -1;
        }
    }

    void writeRaw(const std::string &bytes) {
        std::size_t written = 0;
        while (written < bytes.size()) {
            ssize_t count = ::send(connection, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
            if (count <= 0) {
                throw std::runtime_error("peer write failed");
            }
            written += static_cast<std::size_t>(count);
        }
    }

    static std::string prefix(std::uint32_t size) {
        std::string bytes(4, '\0');
        bytes[0] = static_cast<char>(size >> 24);
        bytes[1] = static_cast<char>(size >> 16);
        bytes[2] = static_cast<char>(size >> 8);
        bytes[3] = static_cast<char>(size);
        return bytes;
    }

    static std::string frame(const std::string &payload) {
        return prefix(static_cast<std::uint32_t>(payload.size())) + payload;
    }

    void writeFrame(const std::string &payload) { writeRaw(frame(payload)); }

    // Reads one frame the client sent; empty optional-like flag on end of stream.
    bool readFrame(std::string &payload) {
        std::string header;
        if (!readExactly(4, header)) {
            return false;
        }
        const auto *b = reinterpret_cast<const unsigned char *>(header.data());
        std::uint32_t size = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
                             std::uint32_t(b[3]);
        return readExactly(size, payload);
    }

private:
    bool readExactly(std::size_t size, std::string &out) {
        out.assign(size, '\0');
        std::size_t filled = 0;
        while (filled < size) {
            ssize_t count = ::read(connection, &out[filled], size - filled);
            if (count <= 0) {
                return false;
            }
            filled += static_cast<std::size_t>(count);
        }
        return true;
    }

    int listener = -1;
    int connection = -1;
    int boundPort = 0;
};

#endif
