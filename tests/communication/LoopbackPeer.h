#ifndef TESTS_COMMUNICATION_LOOPBACKPEER_H
#define TESTS_COMMUNICATION_LOOPBACKPEER_H

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "HangGuard.h"

// The server end of one loopback connection, writing raw bytes so tests
// control exactly how frames arrive.
//
// The client end belongs to the code under test in this same process. The
// waitUntilClient... calls look at it without reading from it, so that a test
// goes on once the bytes or the end of stream have arrived there, instead of
// sleeping and hoping they have. They give up (false) only after a time that
// nothing but a hang takes.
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

    void accept() {
        socklen_t length = sizeof(clientAddress);
        connection = ::accept(listener, reinterpret_cast<sockaddr *>(&clientAddress), &length);
    }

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

    // Until everything written has reached the client's end, and exactly
    // `size` bytes of it are unread there.
    bool waitUntilClientHolds(std::size_t size) {
        const auto deadline = std::chrono::steady_clock::now() + test_support::HANG_GUARD;
        do {
            int inFlight = -1;
            int unread = -1;
            if (::ioctl(connection, SIOCOUTQ, &inFlight) == 0 && inFlight == 0 &&
                ::ioctl(clientDescriptor(), SIOCINQ, &unread) == 0 && unread == static_cast<int>(size)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // Until the end of stream from closeConnection() has reached the client.
    bool waitUntilClientSeesEnd() { return waitOnClient(POLLRDHUP); }

    // Until the client's end has been reset: after this side has closed, the
    // client's next write is answered with a reset.
    bool waitUntilClientReset() { return waitOnClient(0); }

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
    // The socket of this process at the address that connected to us.
    int clientDescriptor() const {
        DIR *descriptors = ::opendir("/proc/self/fd");
        if (descriptors == nullptr) {
            throw std::runtime_error("cannot list /proc/self/fd");
        }
        int found = -1;
        while (dirent *entry = ::readdir(descriptors)) {
            const int fd = std::atoi(entry->d_name);
            sockaddr_in local{};
            socklen_t length = sizeof(local);
            if (fd != connection && fd != listener &&
                ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) == 0 &&
                local.sin_family == AF_INET && local.sin_port == clientAddress.sin_port &&
                local.sin_addr.s_addr == clientAddress.sin_addr.s_addr) {
                found = fd;
                break;
            }
        }
        ::closedir(descriptors);
        if (found < 0) {
            throw std::runtime_error("the client's end of the connection is not in this process");
        }
        return found;
    }

    // POLLERR and POLLHUP are always watched.
    bool waitOnClient(short events) {
        pollfd request{clientDescriptor(), events, 0};
        const int timeoutMs = static_cast<int>(std::chrono::milliseconds(test_support::HANG_GUARD).count());
        int ready;
        do {
            ready = ::poll(&request, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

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
    sockaddr_in clientAddress{};
};

#endif
