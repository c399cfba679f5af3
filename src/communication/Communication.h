#ifndef COMMUNICATION_COMMUNICATION_H
#define COMMUNICATION_COMMUNICATION_H

#include <memory>
#include <string>
#include <vector>

#include "communication/ServerSocket.h"

namespace communication {

// Message-level view of the server connection: keeps the newest received
// message for the perception stage and forwards outgoing messages.
class Communication {
public:
    Communication() = default;
    explicit Communication(std::unique_ptr<ServerSocket> socket);
    virtual ~Communication() = default;

    bool establishConnection();
    void closeConnection();
    bool connectionClosed() const;
    void receiveMessage();
    // Dropped silently once the connection is closed.
    void sendMessage(std::string message);

    std::string &getCurrentMessage();
    // Frames that arrived before the current one in the same receive and
    // were skipped; perception still reads their one-time items.
    const std::vector<std::string> &getSkippedMessages() const;
    ServerSocket &getServerSocket();

private:
    std::unique_ptr<ServerSocket> serverSocket;
    std::string currentMessage;
    std::vector<std::string> skippedMessages;
};

} // namespace communication

#endif
