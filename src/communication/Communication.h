#ifndef COMMUNICATION_COMMUNICATION_H
#define COMMUNICATION_COMMUNICATION_H

#include <string>

#include "communication/ServerSocket.h"

namespace communication {

// Sits between the server link and the rest of the agent: keeps the text of
// the last received message for perception and drops sends once the link
// is closed. Owns its socket.
class Communication {
public:
    Communication();
    explicit Communication(ServerSocket* socket);
    virtual ~Communication();

    Communication(const Communication&) = delete;
    Communication& operator=(const Communication&) = delete;

    bool establishConnection();
    void closeConnection();
    void receiveMessage();
    void sendMessage(const std::string& message);

    std::string& getCurrentMessage();
    // The side named in a message that the link dropped as stale (see
    // ServerSocket::getSideNamedInSkippedMessage), or empty.
    std::string getSideNamedInSkippedMessage() const;
    ServerSocket* getServerSocket();

private:
    ServerSocket* serverSocket;
    std::string currentMessage;
};

} // namespace communication

#endif
