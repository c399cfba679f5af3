#ifndef TEST_SERVER_TESTSERVER_H
#define TEST_SERVER_TESTSERVER_H

#include "Script.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace test_server {

// A stand-in for the simulation server: serves one agent connection on 127.0.0.1 following
// a script, records every frame the agent sends and checks the shape of its commands.
// The session runs on a background thread; all queries are safe to call from any thread.
class TestServer {
public:
    // Listens on 127.0.0.1:port (0 picks a free port). Throws std::runtime_error when the
    // port cannot be bound, std::invalid_argument when a session-ending step is not the last.
    explicit TestServer(Script script, int port = 0);
    ~TestServer();

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const;

    // Runs the session in the background. Call once.
    void start();
    // True once the session has ended (script done, agent gone, or stopped) within the timeout.
    bool waitUntilDone(std::chrono::milliseconds timeout);
    bool done() const;
    // Ends the session wherever it is and closes every socket; the destructor calls it.
    void stop();

    // Every frame received from the agent, in order (start-up commands included).
    std::vector<std::string> commands() const;
    // One text per malformed command, "command K: problem" (K counts from 1).
    std::vector<std::string> shapeErrors() const;
    // Why the session ended before its script did (agent closed early, stopped, ...);
    // nothing when the script ran to its end.
    std::optional<std::string> sessionError() const;

private:
    enum class ReadResult { FRAME, END_OF_STREAM };
    enum class PollResult { READY, TIMEOUT, STOPPED };

    void runSession();
    void runNormalSession();
    void runSilentSession();
    void runStep(const Step& step, std::size_t index);
    void awaitCommand(const std::string& what);
    void closeConnection();
    void drainAndClose();

    int acceptConnection();
    // Waits until fd is ready or a stop is requested; timeout -1 waits for ever.
    PollResult poll(int fd, short events, int timeoutMs);
    // Waits for ever; a stop request ends the session.
    void waitFor(int fd, short events);
    void pauseFor(std::chrono::milliseconds duration);
    void sendBytes(const std::string& bytes);
    // Reads exactly `size` bytes; returns how many arrived before end of stream.
    std::size_t readBytes(char* buffer, std::size_t size);
    ReadResult readFrame(std::string& payload);
    void record(const std::string& frame);
    void setSessionError(const std::string& text);

    const Script script_;
    int port_ = 0;
    int listenFd_ = -1;
    int connectionFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;

    std::mutex lifecycleMutex_;
    std::thread session_;
    std::atomic<bool> started_{false};
    std::atomic<bool> stopRequested_{false};

    mutable std::mutex mutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
    std::vector<std::string> commands_;
    std::vector<std::string> shapeErrors_;
    std::optional<std::string> sessionError_;
};

} // namespace test_server

#endif // TEST_SERVER_TESTSERVER_H
