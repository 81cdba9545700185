/*
 * Passes each call through to one socket and holds the received text in a single string that the
 * next receive overwrites.
 */
#include "communication/Communication.h"

namespace communication {

Communication::Communication() : serverSocket(nullptr) {}

// The socket must come from new, since the destructor deletes it.
Communication::Communication(ServerSocket* socket) : serverSocket(socket) {}

Communication::~Communication() {
    delete serverSocket;
}

bool Communication::establishConnection() {
    return serverSocket->establishConnection();
}

void Communication::closeConnection() {
    serverSocket->closeConnection();
}

// Blocks until a message arrives; a failed link leaves the text empty.
void Communication::receiveMessage() {
    serverSocket->receiveMessageInto(currentMessage);
}

void Communication::sendMessage(const std::string& message) {
    if (serverSocket->connectionClosed())
        return;
    serverSocket->sendMessage(message);
}

// A reference, not a copy: its content changes with the next receiveMessage().
std::string& Communication::getCurrentMessage() {
    return currentMessage;
}

std::string Communication::getSideNamedInSkippedMessage() const {
    return serverSocket != nullptr ? serverSocket->getSideNamedInSkippedMessage() : std::string();
}

ServerSocket* Communication::getServerSocket() {
    return serverSocket;
}

} // namespace communication
