#ifndef COMMUNICATION_SERVERSOCKET_H
#define COMMUNICATION_SERVERSOCKET_H

#include <string>

namespace communication {

// The link to the simulation server: one TCP connection on which every
// message travels as a 4-byte big-endian length followed by the text.
class ServerSocket {
public:
    virtual ~ServerSocket() = default;

    // Opens and connects the link; true when it is connected.
    virtual bool establishConnection() = 0;
    virtual void closeConnection() = 0;
    // Blocks until a whole message has arrived and returns the newest one;
    // an empty text (and the link closed) when the stream failed or ended.
    virtual std::string receiveMessage() = 0;
    // The same, written into message; a link that can reuses the storage
    // message already has.
    virtual void receiveMessageInto(std::string& message) { message = receiveMessage(); }
    virtual void sendMessage(const std::string& message) = 0;
    virtual bool connectionClosed() = 0;
    // "left" or "right" once a message that was dropped as stale named the
    // team's side in its game-state expression ("(team left)"), else empty.
    // The server names the side in one message only, so dropping that
    // message must not lose it.
    virtual std::string getSideNamedInSkippedMessage() const { return std::string(); }
};

} // namespace communication

#endif
