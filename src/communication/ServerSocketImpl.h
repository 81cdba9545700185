#ifndef COMMUNICATION_SERVERSOCKETIMPL_H
#define COMMUNICATION_SERVERSOCKETIMPL_H

#include <netinet/in.h>
#include <sys/select.h>
#include <sys/time.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "communication/ServerSocket.h"

namespace communication {

// TCP link to the simulation server with its length-prefixed framing.
// receiveMessage() always delivers the newest message that has arrived:
// older messages still waiting behind it are read and dropped.
class ServerSocketImpl : public ServerSocket {
public:
    // Size of the send buffer: a framed message that fits is written from it
    // in one piece; longer texts are written straight from the string.
    static constexpr int BUFFER_SIZE = 16384;
    // Longest message body that is accepted. Vision messages with many
    // players run to several kilobytes; a length beyond this comes from a
    // broken or hostile peer, and such a body is skipped.
    static constexpr int MAX_MESSAGE_SIZE = 65536;

    ServerSocketImpl(std::string serverIP, int serverPort);
    ~ServerSocketImpl() override;

    ServerSocketImpl(const ServerSocketImpl&) = delete;
    ServerSocketImpl& operator=(const ServerSocketImpl&) = delete;

    bool establishConnection() override;
    void closeConnection() override;
    std::string receiveMessage() override;
    void receiveMessageInto(std::string& message) override;
    void sendMessage(const std::string& message) override;
    bool connectionClosed() override;
    std::string getSideNamedInSkippedMessage() const override;

    // The side that the game-state expression ("(GS ...)") of a message
    // names with "(team left)" or "(team right)": "left", "right" or empty.
    // Only the game-state expression is searched, so a seen player of a team
    // called "left" does not count.
    static std::string sideNamedIn(const char* text, std::size_t length);

    // Why the last connection attempt failed (empty after success).
    const std::string& getConnectionError() const;

private:
    bool readFully(char* destination, std::size_t length);
    bool skipBytes(std::uint32_t length);
    bool writeFully(const char* data, std::size_t length);
    bool moreDataWaiting();

    std::string serverIP;
    int serverPort;
    int socketDescriptor;
    fd_set readSet;
    struct timeval pollTimeout;
    struct sockaddr_in serverAddress;
    char receiveBuffer[MAX_MESSAGE_SIZE];
    char sendBuffer[BUFFER_SIZE];
    bool closed;
    std::string connectionError;
    std::string skippedSide;
};

} // namespace communication

#endif
