#ifndef COMMUNICATION_SERVERSOCKETIMPL_H
#define COMMUNICATION_SERVERSOCKETIMPL_H

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "communication/ServerSocket.h"

namespace communication {

class ServerSocketImpl : public ServerSocket {
public:
    static const int BUFFER_SIZE = 16384;
    // Largest payload accepted, in bytes. Server messages are a few KB; a
    // larger length prefix means a broken or hostile stream, and reading and
    // parsing it would cost seconds and gigabytes.
    static const std::uint32_t MAX_FRAME_SIZE = 1024u * 1024u;

    ServerSocketImpl(const std::string &host, int port);
    ~ServerSocketImpl() override;

    ServerSocketImpl(const ServerSocketImpl &) = delete;
    ServerSocketImpl &operator=(const ServerSocketImpl &) = delete;

    bool establishConnection() override;
    void closeConnection() override;
    // Ends the connection in both directions without closing the
    // descriptor: a receiveMessage blocked in another thread returns with
    // ConnectionEndedError, and so does every later one. Safe to call from
    // any thread while the connection is open; closeConnection still frees it.
    void interrupt();
    std::string receiveMessage() override;
    void sendMessage(const std::string &message) override;
    bool connectionClosed() override;
    const std::vector<std::string> &getSkippedMessages() const override;
    const std::string &getLastError() const override;

    virtual void initializeSocket();

    void readToBuffer(std::uint32_t size, char *buffer, std::uint32_t capacity);
    void sendFromBuffer(std::uint32_t size, const char *buffer, std::uint32_t capacity);

private:
    std::uint32_t readLengthPrefix();
    void readExactly(char *buffer, std::uint32_t size);
    bool moreInputWaiting();

    std::string serverHost;
    int serverPort;
    int socketDescriptor = -1;
    sockaddr_in serverAddress{};
    std::array<char, BUFFER_SIZE> receiveBuffer{};
    std::array<char, BUFFER_SIZE> sendBuffer{};
    std::vector<char> messageBuffer;
    bool closed = true;
    std::vector<std::string> skippedMessages;
    std::string lastError;
};

} // namespace communication

#endif
