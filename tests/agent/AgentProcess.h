/*
 * Starts the agent executable as a child process in a chosen working directory, with standard
 * output discarded and standard error sent back through a pipe. waitForExit checks the child
 * without blocking until it ends or the timeout passes, reading the pipe on every round so the
 * child never stalls on a full pipe. standardError returns all text read so far. The destructor
 * kills and reaps a child whose exit was never seen, then closes the pipe; copying is deleted so
 * only one object owns the child and the descriptor.
 */
#ifndef TESTS_AGENT_AGENTPROCESS_H
#define TESTS_AGENT_AGENTPROCESS_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The real agent executable, started as a child process the way a user starts it.
class AgentProcess {
public:
    // By default the agent runs from a sibling of the repository's configuration/.
    explicit AgentProcess(const std::vector<std::string> &arguments,
                          const std::string &workingDirectory = TESMERA_SOURCE_DIR "/tests") {
        // errorPipe[1] becomes the child's standard error, and errorPipe[0] stays with the parent
        // for reading.
        int errorPipe[2];
        if (::pipe(errorPipe) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid = ::fork();
        if (pid < 0) {
            throw std::runtime_error("fork failed");
        }
        if (pid == 0) {
            // The agent reads ../configuration/core/ from where it runs.
            if (::chdir(workingDirectory.c_str()) != 0) {
                ::_exit(126);
            }
            ::dup2(errorPipe[1], STDERR_FILENO);
            // Standard output is thrown away, so standardError() holds only what the agent wrote
            // to its error stream.
            int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, STDOUT_FILENO);
            ::close(errorPipe[0]);
            ::close(errorPipe[1]);
            // execv needs mutable, null-terminated char pointers with the program path as argv[0];
            // `copies` keeps the argument strings alive until execv replaces the process.
            std::vector<char *> argv;
            std::string path = TESMERA_AGENT_PATH;
            argv.push_back(&path[0]);
            std::vector<std::string> copies(arguments);
            for (auto &argument : copies) {
                argv.push_back(&argument[0]);
            }
            argv.push_back(nullptr);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(errorPipe[1]);
        // Only the read end stays open here, so the pipe reports end of file once the child has
        // exited and its copy of the write end is gone.
        errorOutput = errorPipe[0];
    }

    // A child whose exit status was never collected is killed and then reaped, so no process
    // outlives the test and no zombie is left behind.
    ~AgentProcess() {
        if (!exitStatus) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ::close(errorOutput);
    }

    AgentProcess(const AgentProcess &) = delete;
    AgentProcess &operator=(const AgentProcess &) = delete;

    // The exit status, or nothing if the agent is still running after the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!exitStatus) {
            drainErrorOutput();
            int status = 0;
            pid_t result = ::waitpid(pid, &status, WNOHANG);
            if (result == pid) {
                // A child ended by a signal is reported as 128 plus the signal number, so SIGKILL
                // (9) gives 137.
                exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return std::nullopt;
            }
            // The child is checked every 5 ms until the deadline.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // This picks up whatever the child wrote just before it exited.
        drainErrorOutput();
        return exitStatus;
    }

    const std::string &standardError() {
        drainErrorOutput();
        return errorText;
    }

private:
    void drainErrorOutput() {
        char buffer[4096];
        pollfd request{errorOutput, POLLIN, 0};
        // A zero timeout keeps poll from blocking, so the loop stops as soon as nothing is ready.
        // POLLHUP is accepted as well, so text left in the pipe after the writer closed is still
        // read, and a read of 0 at end of file ends the loop.
        while (::poll(&request, 1, 0) > 0 && (request.revents & (POLLIN | POLLHUP))) {
            ssize_t count = ::read(errorOutput, buffer, sizeof(buffer));
            if (count <= 0) {
                break;
            }
            errorText.append(buffer, static_cast<std::size_t>(count));
        }
    }

    pid_t pid = -1;
    int errorOutput = -1;
    std::string errorText;
    std::optional<int> exitStatus;
};

#endif
