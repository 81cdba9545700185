#include "communication/ServerSocketImpl.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>

namespace communication {

ServerSocketImpl::ServerSocketImpl(std::string serverIP, int serverPort)
    : serverIP(std::move(serverIP)), serverPort(serverPort), socketDescriptor(-1), bufferStart(0), bufferEnd(0),
      closed(false) {
    std::memset(&serverAddress, 0, sizeof(serverAddress));
}

// The descriptor is left open: the link lives as long as the process.
ServerSocketImpl::~ServerSocketImpl() = default;

bool ServerSocketImpl::establishConnection() {
    connectionError.clear();
    if (serverPort < 1 || serverPort > 65535) {
        connectionError = "port out of range";
        return false;
    }
    std::memset(&serverAddress, 0, sizeof(serverAddress));
    serverAddress.sin_family = AF_INET;
    serverAddress.sin_port = htons(static_cast<std::uint16_t>(serverPort));
    // Only a dotted-decimal IPv4 address is accepted; no name is looked up.
    if (inet_pton(AF_INET, serverIP.c_str(), &serverAddress.sin_addr) != 1) {
        connectionError = "not a dotted-decimal IPv4 address";
        return false;
    }

    socketDescriptor = socket(AF_INET, SOCK_STREAM, 0);
    if (socketDescriptor < 0) {
        connectionError = std::strerror(errno);
        return false;
    }
    if (connect(socketDescriptor, reinterpret_cast<struct sockaddr*>(&serverAddress),
                sizeof(serverAddress)) != 0) {
        connectionError = std::strerror(errno);
        ::close(socketDescriptor);
        socketDescriptor = -1;
        return false;
    }
    bufferStart = 0;
    bufferEnd = 0;
    // Every command goes out at once, without the transport's delay for
    // small segments; the option holds for the connection's life, so it is
    // set here once instead of before every send.
    const int noDelay = 1;
    setsockopt(socketDescriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    return true;
}

void ServerSocketImpl::closeConnection() {
    if (socketDescriptor >= 0) {
        ::close(socketDescriptor);
        socketDescriptor = -1;
    }
}

bool ServerSocketImpl::fillBuffer(std::size_t count) {
    if (bufferEnd - bufferStart >= count)
        return true;
    if (bufferStart == bufferEnd) {
        bufferStart = 0;
        bufferEnd = 0;
    } else if (bufferStart + count > sizeof(receiveBuffer)) {
        // The rest of the frame would not fit behind the bytes waiting: move
        // them to the front.
        std::memmove(receiveBuffer, receiveBuffer + bufferStart, bufferEnd - bufferStart);
        bufferEnd -= bufferStart;
        bufferStart = 0;
    }
    while (bufferEnd - bufferStart < count) {
        const ssize_t n = recv(socketDescriptor, receiveBuffer + bufferEnd, sizeof(receiveBuffer) - bufferEnd, 0);
        if (n > 0) {
            bufferEnd += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false; // error, or the server has closed the stream
        }
    }
    return true;
}

bool ServerSocketImpl::skipBytes(std::uint32_t length) {
    // What has arrived of the body already is in the buffer; the rest is
    // read away, never past the body's end.
    const std::size_t waiting = std::min<std::size_t>(bufferEnd - bufferStart, length);
    bufferStart += waiting;
    length -= static_cast<std::uint32_t>(waiting);
    while (length > 0) {
        bufferStart = 0;
        bufferEnd = 0;
        const std::size_t chunk = length < sizeof(receiveBuffer) ? length : sizeof(receiveBuffer);
        const ssize_t n = recv(socketDescriptor, receiveBuffer, chunk, 0);
        if (n > 0) {
            length -= static_cast<std::uint32_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

bool ServerSocketImpl::moreDataWaiting() {
    if (bufferEnd > bufferStart)
        return true;
    // Looks at the socket without waiting and without taking anything. The
    // end of the stream or an error counts as waiting, as it does for a
    // readiness poll: the next read then finds it.
    for (;;) {
        char next;
        const ssize_t n = recv(socketDescriptor, &next, 1, MSG_PEEK | MSG_DONTWAIT);
        if (n >= 0)
            return true;
        if (errno == EINTR)
            continue;
        return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

std::string ServerSocketImpl::receiveMessage() {
    std::string message;
    receiveMessageInto(message);
    return message;
}

void ServerSocketImpl::receiveMessageInto(std::string& message) {
    if (closed || socketDescriptor < 0) {
        closed = true;
        message.clear();
        return;
    }
    for (;;) {
        if (!fillBuffer(4)) {
            closed = true;
            message.clear();
            return;
        }
        const unsigned char* prefix = reinterpret_cast<const unsigned char*>(receiveBuffer + bufferStart);
        const std::uint32_t length = (static_cast<std::uint32_t>(prefix[0]) << 24) |
                                     (static_cast<std::uint32_t>(prefix[1]) << 16) |
                                     (static_cast<std::uint32_t>(prefix[2]) << 8) | static_cast<std::uint32_t>(prefix[3]);
        if (length > static_cast<std::uint32_t>(MAX_MESSAGE_SIZE)) {
            // Read the body away so that the next length is read from the
            // right place, and wait for the next message.
            std::cerr << "dropping server message of " << length << " bytes (limit "
                      << MAX_MESSAGE_SIZE << ")" << std::endl;
            bufferStart += 4;
            if (!skipBytes(length)) {
                closed = true;
                message.clear();
                return;
            }
            continue;
        }
        if (!fillBuffer(4 + static_cast<std::size_t>(length))) {
            closed = true;
            message.clear();
            return;
        }
        // The body stays where it is until the next read of the socket.
        const char* body = receiveBuffer + bufferStart + 4;
        bufferStart += 4 + static_cast<std::size_t>(length);
        // Another message has at least begun to arrive: this one is stale.
        if (moreDataWaiting()) {
            const std::string side = sideNamedIn(body, length);
            if (!side.empty())
                skippedSide = side;
            continue;
        }
        message.assign(body, length);
        return;
    }
}

bool ServerSocketImpl::writeFully(const char* data, std::size_t length) {
    std::size_t sent = 0;
    while (sent < length) {
        // MSG_NOSIGNAL: a server that has gone must not kill the agent with
        // SIGPIPE; the failed write closes the link instead.
        const ssize_t n = send(socketDescriptor, data + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

void ServerSocketImpl::sendMessage(const std::string& message) {
    if (closed || socketDescriptor < 0) {
        closed = true;
        return;
    }
    const std::uint32_t length = static_cast<std::uint32_t>(message.size());
    sendBuffer[0] = static_cast<char>((length >> 24) & 0xFF);
    sendBuffer[1] = static_cast<char>((length >> 16) & 0xFF);
    sendBuffer[2] = static_cast<char>((length >> 8) & 0xFF);
    sendBuffer[3] = static_cast<char>(length & 0xFF);

    bool written;
    if (message.size() + 4 <= sizeof(sendBuffer)) {
        std::memcpy(sendBuffer + 4, message.data(), message.size());
        written = writeFully(sendBuffer, message.size() + 4);
    } else {
        // Too long for the buffer: the length, then the text straight from
        // the string.
        written = writeFully(sendBuffer, 4) && writeFully(message.data(), message.size());
    }
    if (!written)
        closed = true;
}

bool ServerSocketImpl::connectionClosed() {
    return closed;
}

std::string ServerSocketImpl::getSideNamedInSkippedMessage() const {
    return skippedSide;
}

std::string ServerSocketImpl::sideNamedIn(const char* text, std::size_t length) {
    const std::string_view message(text, length);
    const std::size_t start = message.find("(GS ");
    if (start == std::string_view::npos)
        return std::string();
    // The game-state expression ends where its parentheses balance.
    int depth = 0;
    std::size_t end = start;
    for (; end < message.size(); ++end) {
        if (message[end] == '(') {
            ++depth;
        } else if (message[end] == ')' && --depth == 0) {
            break;
        }
    }
    const std::string_view gameState = message.substr(start, end - start);
    if (gameState.find("(team left)") != std::string_view::npos)
        return "left";
    if (gameState.find("(team right)") != std::string_view::npos)
        return "right";
    return std::string();
}

const std::string& ServerSocketImpl::getConnectionError() const {
    return connectionError;
}

} // namespace communication
