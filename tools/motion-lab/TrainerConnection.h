#ifndef MOTION_LAB_TRAINERCONNECTION_H
#define MOTION_LAB_TRAINERCONNECTION_H

#include <cstddef>
#include <string>

namespace motion_lab {

// The lab's link to the server's monitor port. Commands go out in the same
// framing as on the agent port (4-byte big-endian length, then the text).
// The server streams its scene to every monitor without pause; unread, that
// stream would fill the socket and stall the server, so drain() must be
// called every cycle. It never waits.
class TrainerConnection {
public:
    // Throws std::runtime_error when the port does not answer.
    TrainerConnection(const std::string &host, int port);
    ~TrainerConnection();

    TrainerConnection(const TrainerConnection &) = delete;
    TrainerConnection &operator=(const TrainerConnection &) = delete;

    void send(const std::string &command);
    // Reads and discards whatever has arrived; returns the number of bytes.
    // Throws std::runtime_error once the server has closed the connection.
    std::size_t drain();

    // The length prefix and the text, as sent.
    static std::string frame(const std::string &command);

private:
    int descriptor = -1;
    std::string address;
};

} // namespace motion_lab

#endif
