/*
 * Owns one blocking TCP connection to the server's monitor port. The constructor accepts only a
 * dotted IPv4 address or localhost, connects and turns off send coalescing; send() frames a
 * command and writes all of it; drain() reads without waiting and throws the bytes away. The
 * descriptor is closed in the destructor, and copying is deleted so exactly one object closes it.
 */
#include "TrainerConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace motion_lab {

namespace {

std::string systemError() {
    return std::strerror(errno);
}

} // namespace

TrainerConnection::TrainerConnection(const std::string &host, int port)
    : address((host == "localhost" ? std::string("127.0.0.1") : host) + ":" + std::to_string(port)) {
    const std::string failure = "cannot connect to the server's monitor port at " + address + ": ";
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    // There is no name lookup: any host other than localhost must already be a dotted IPv4
    // address.
    if (inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &server.sin_addr) != 1) {
        throw std::runtime_error(failure + "not a dotted IPv4 address");
    }
    descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0) {
        throw std::runtime_error(failure + systemError());
    }
    if (::connect(descriptor, reinterpret_cast<const sockaddr *>(&server), sizeof(server)) != 0) {
        // errno is saved before close(), which can overwrite it.
        std::string why = systemError();
        ::close(descriptor);
        descriptor = -1;
        throw std::runtime_error(failure + why);
    }
    // TCP_NODELAY lets each short command leave at once instead of waiting to be joined with later
    // data; a failing setsockopt is ignored.
    int noDelay = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
}

TrainerConnection::~TrainerConnection() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

// Example: "(time 1.0000)" has 13 characters, so the bytes are 0x00 0x00 0x00 0x0D followed by the
// text.
std::string TrainerConnection::frame(const std::string &command) {
    auto size = static_cast<std::uint32_t>(command.size());
    std::string bytes;
    bytes.reserve(4 + command.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((size >> shift) & 0xff);
    }
    return bytes + command;
}

void TrainerConnection::send(const std::string &command) {
    const std::string bytes = frame(command);
    std::size_t written = 0;
    while (written < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE;
        // the loop resumes after a partial write at the first unsent byte.
        ssize_t count = ::send(descriptor, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A return of zero is treated the same as a failure, since no progress was made.
        if (count <= 0) {
            throw std::runtime_error("lost the server's monitor port at " + address + " in send: " + systemError());
        }
        written += static_cast<std::size_t>(count);
    }
}

std::size_t TrainerConnection::drain() {
    std::array<char, 65536> buffer;
    std::size_t total = 0;
    // A bounded number of reads, so a stream that keeps coming cannot hold
    // up the agent's cycle; the rest waits for the next call.
    for (int read = 0; read < 256; ++read) {
        // MSG_DONTWAIT makes each read return at once, whether or not data is waiting.
        ssize_t count = ::recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count > 0) {
            total += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Nothing left to read is the normal way out.
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return total;
        }
        // A count of 0 is an orderly close by the server, so the errno text is appended only when
        // recv() failed.
        throw std::runtime_error("the server closed its monitor port at " + address +
                                 (count < 0 ? ": " + systemError() : std::string()));
    }
    // Reached after 256 full reads, at most 256 × 64 KiB = 16 MiB in one call.
    return total;
}

} // namespace motion_lab
