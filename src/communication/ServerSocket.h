#ifndef COMMUNICATION_SERVERSOCKET_H
#define COMMUNICATION_SERVERSOCKET_H

#include <stdexcept>
#include <string>
#include <vector>

namespace communication {

// Raised when the server has gone away: end of stream or a reset while
// receiving, or a broken pipe while sending. This is how every match ends,
// so the agent treats it as a normal end rather than a failure.
class ConnectionEndedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One TCP connection to the simulation server; every message in either
// direction is one frame (4-byte big-endian length, then the payload).
class ServerSocket {
public:
    virtual ~ServerSocket() = default;

    // True when the attempt failed (see getLastError for why).
    virtual bool establishConnection() = 0;
    virtual void closeConnection() = 0;
    // The payload of the newest complete frame; older frames that were
    // already waiting are skipped and kept in getSkippedMessages.
    virtual std::string receiveMessage() = 0;
    virtual void sendMessage(const std::string &message) = 0;
    virtual bool connectionClosed() = 0;
    // Payloads of the frames the last receiveMessage skipped, oldest first.
    virtual const std::vector<std::string> &getSkippedMessages() const = 0;
    virtual const std::string &getLastError() const = 0;
};

} // namespace communication

#endif
