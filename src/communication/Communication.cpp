/*
 * Wraps an owned ServerSocket, keeping the newest received payload and the frames skipped with it
 * for perception, and passes outgoing messages through.
 */
#include "communication/Communication.h"

#include <utility>

namespace communication {

namespace {

// Turns a missing socket (default construction) into std::logic_error instead of a null
// dereference.
ServerSocket &requireSocket(const std::unique_ptr<ServerSocket> &socket) {
    if (!socket) {
        throw std::logic_error("communication has no server socket");
    }
    return *socket;
}

} // namespace

Communication::Communication(std::unique_ptr<ServerSocket> socket) : serverSocket(std::move(socket)) {}

bool Communication::establishConnection() {
    return requireSocket(serverSocket).establishConnection();
}

void Communication::closeConnection() {
    requireSocket(serverSocket).closeConnection();
}

// Without a socket the connection counts as closed, so sendMessage drops messages instead of
// throwing.
bool Communication::connectionClosed() const {
    return !serverSocket || serverSocket->connectionClosed();
}

void Communication::receiveMessage() {
    ServerSocket &socket = requireSocket(serverSocket);
    currentMessage = socket.receiveMessage();
    // Copied right after each receive, because the socket clears its list at the start of the next
    // one.
    skippedMessages = socket.getSkippedMessages();
}

void Communication::sendMessage(std::string message) {
    if (connectionClosed()) {
        return;
    }
    serverSocket->sendMessage(message);
}

std::string &Communication::getCurrentMessage() {
    return currentMessage;
}

const std::vector<std::string> &Communication::getSkippedMessages() const {
    return skippedMessages;
}

ServerSocket &Communication::getServerSocket() {
    return requireSocket(serverSocket);
}

} // namespace communication
