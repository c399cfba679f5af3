#ifndef TESTS_TOOLS_MOTION_LAB_FAKEMONITOR_H
#define TESTS_TOOLS_MOTION_LAB_FAKEMONITOR_H

// A stand-in for the server's monitor port: accepts one connection on
// 127.0.0.1, writes a stream to it as the server streams its scene (the
// write only completes once the client has read it), and records every byte
// the client sends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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

    // True once the whole stream has been written, that is, read by the client.
    bool waitStreamDelivered(std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [this] { return delivered; });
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

    // Ends the connection from the server's side.
    void hangUp() { hangUpRequested = true; }

private:
    static void closeFd(int &fd) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

    // Gives up when the monitor is being destroyed, or hung up once connected.
    bool waitFor(int fd, short events, bool connected = true) {
        while (!stopping && !(connected && hangUpRequested)) {
            pollfd request{fd, events, 0};
            if (::poll(&request, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }

    void serve() {
        if (!waitFor(listenFd, POLLIN, false)) {
            return;
        }
        connectionFd = ::accept(listenFd, nullptr, nullptr);
        // A small send buffer, so that the stream really waits for the reader.
        int size = 4096;
        ::setsockopt(connectionFd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
        std::size_t written = 0;
        while (written < stream.size()) {
            if (!waitFor(connectionFd, POLLOUT)) {
                break;
            }
            ssize_t count = ::send(connectionFd, stream.data() + written, stream.size() - written, MSG_NOSIGNAL);
            if (count <= 0) {
                break;
            }
            written += static_cast<std::size_t>(count);
        }
        if (written == stream.size()) {
            std::lock_guard<std::mutex> lock(mutex);
            delivered = true;
            changed.notify_all();
        }
        char buffer[4096];
        while (waitFor(connectionFd, POLLIN)) {
            ssize_t count = ::recv(connectionFd, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                break;
            }
            std::lock_guard<std::mutex> lock(mutex);
            bytes.append(buffer, static_cast<std::size_t>(count));
            changed.notify_all();
        }
        if (hangUpRequested) {
            closeFd(connectionFd);
        }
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
    bool delivered = false;
    std::string bytes;
};

} // namespace motion_lab_testing

#endif
