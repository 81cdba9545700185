#ifndef COMMUNICATION_SERVERSOCKETIMPL_H
#define COMMUNICATION_SERVERSOCKETIMPL_H

#include <netinet/in.h>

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
    // Bytes read from the socket and not yet taken lie in
    // receiveBuffer[bufferStart, bufferEnd). A frame (length and body) is at
    // most FRAME_LIMIT bytes, and the buffer holds one whole.
    static constexpr std::size_t FRAME_LIMIT = 4 + static_cast<std::size_t>(MAX_MESSAGE_SIZE);

    // Reads from the socket until at least count (at most FRAME_LIMIT) bytes
    // are waiting in the buffer; each read takes whatever has arrived, so a
    // length and its body usually come in one call.
    bool fillBuffer(std::size_t count);
    bool skipBytes(std::uint32_t length);
    bool writeFully(const char* data, std::size_t length);
    bool moreDataWaiting();

    std::string serverIP;
    int serverPort;
    int socketDescriptor;
    struct sockaddr_in serverAddress;
    char receiveBuffer[FRAME_LIMIT];
    std::size_t bufferStart;
    std::size_t bufferEnd;
    char sendBuffer[BUFFER_SIZE];
    bool closed;
    std::string connectionError;
    std::string skippedSide;
};

} // namespace communication

#endif
