#ifndef TESTS_TOOLS_MOTION_LAB_FAKEMONITOR_H
#define TESTS_TOOLS_MOTION_LAB_FAKEMONITOR_H

// A stand-in for the server's monitor port: accepts one connection on
// 127.0.0.1, writes a stream to it as the server streams its scene, and
// records every byte the client sends. One thread does both at once, as the
// server does: a client that sends while the stream waits for it is heard.
//
// The connection holds little (a small send buffer), so a stream of a few
// hundred KiB only gets through as the client reads it. Tests wait on how
// far the stream has got, never on time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace motion_lab_testing {

class FakeMonitor {
public:
    explicit FakeMonitor(std::string stream = "") : stream(std::move(stream)) {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
            ::listen(listenFd, 1) != 0 ||
            ::getsockname(listenFd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            throw std::runtime_error("fake monitor cannot listen");
        }
        listenPort = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
    }

    ~FakeMonitor() {
        stopping = true;
        worker.join();
        closeFd(connectionFd);
        closeFd(listenFd);
    }

    FakeMonitor(const FakeMonitor &) = delete;
    FakeMonitor &operator=(const FakeMonitor &) = delete;

    int port() const { return listenPort; }

    // True once the whole stream has been written, that is, taken by the
    // client's side of the connection.
    bool streamDelivered() {
        std::lock_guard<std::mutex> lock(mutex);
        return delivered;
    }
    bool waitStreamDelivered(std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [this] { return delivered; });
    }

    // Bytes of the stream written so far.
    std::size_t written() {
        std::lock_guard<std::mutex> lock(mutex);
        return writtenCount;
    }
    // True once more than `count` bytes of the stream are written, or all of it.
    bool waitWrittenBeyond(std::size_t count, std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [this, count] { return delivered || writtenCount > count; });
    }

    // True once at least `size` bytes have come from the client.
    bool waitReceived(std::size_t size, std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [this, size] { return bytes.size() >= size; });
    }

    std::string received() {
        std::lock_guard<std::mutex> lock(mutex);
        return bytes;
    }

    // Ends the connection from the server's side; returns once it is closed.
    // Without a client yet it returns at once, and the connection closes as
    // soon as it comes.
    void hangUp() {
        std::unique_lock<std::mutex> lock(mutex);
        hangUpRequested = true;
        changed.wait(lock, [this] { return ended || !connected; });
    }

private:
    static void closeFd(int &fd) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

    // Polls in short slices, so that a destruction or a hang-up is noticed.
    bool waitFor(int fd, short events, short &ready) {
        while (!stopping && !hangUpRequested) {
            pollfd request{fd, events, 0};
            if (::poll(&request, 1, 20) > 0) {
                ready = request.revents;
                return true;
            }
        }
        return false;
    }

    void serve() {
        short ready = 0;
        while (!stopping) {
            pollfd request{listenFd, POLLIN, 0};
            if (::poll(&request, 1, 20) > 0) {
                break;
            }
        }
        if (stopping) {
            return;
        }
        connectionFd = ::accept(listenFd, nullptr, nullptr);
        {
            std::lock_guard<std::mutex> lock(mutex);
            connected = true;
        }
        // A small send buffer, so that the stream really waits for the reader.
        int size = 4096;
        ::setsockopt(connectionFd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
        std::size_t sent = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            delivered = stream.empty();
        }
        bool open = true;
        while (open && waitFor(connectionFd, sent < stream.size() ? POLLIN | POLLOUT : POLLIN, ready)) {
            if (ready & (POLLIN | POLLHUP | POLLERR)) {
                open = receive();
            }
            if (open && (ready & POLLOUT) && sent < stream.size()) {
                open = send(sent);
            }
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (hangUpRequested) {
            closeFd(connectionFd);
        }
        ended = true;
        changed.notify_all();
    }

    // False once the client has closed its end.
    bool receive() {
        char buffer[4096];
        ssize_t count = ::recv(connectionFd, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return true;
        }
        if (count <= 0) {
            return false;
        }
        std::lock_guard<std::mutex> lock(mutex);
        bytes.append(buffer, static_cast<std::size_t>(count));
        changed.notify_all();
        return true;
    }

    // Writes until the stream is through or the connection is full; false
    // once the client has gone.
    bool send(std::size_t &sent) {
        while (sent < stream.size()) {
            ssize_t count = ::send(connectionFd, stream.data() + sent, stream.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return true;
            }
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(count);
            std::lock_guard<std::mutex> lock(mutex);
            writtenCount = sent;
            delivered = sent == stream.size();
            changed.notify_all();
        }
        return true;
    }

    std::string stream;
    int listenFd = -1;
    int connectionFd = -1;
    int listenPort = 0;
    std::atomic<bool> stopping{false};
    std::atomic<bool> hangUpRequested{false};
    std::thread worker;
    std::mutex mutex;
    std::condition_variable changed;
    bool connected = false;
    bool ended = false;
    bool delivered = false;
    std::size_t writtenCount = 0;
    std::string bytes;
};

} // namespace motion_lab_testing

#endif
