#ifndef TESTS_RUNTIME_FAKESERVER_H
#define TESTS_RUNTIME_FAKESERVER_H

// A stand-in for the simulation server on the loopback interface: listens on
// an ephemeral port of 127.0.0.1 and speaks the server's framing (a 4-byte
// big-endian length, then the text). Every wait has a timeout so that a
// broken agent fails the test instead of hanging it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {

class FakeServer {
public:
    FakeServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener < 0)
            throw std::runtime_error("socket failed");
        const int reuse = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener, 4) != 0)
            throw std::runtime_error("bind/listen failed");
        socklen_t size = sizeof(address);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~FakeServer() {
        closeClient();
        if (listener >= 0)
            ::close(listener);
    }

    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int getPort() const { return port; }

    // Waits for the agent to connect.
    bool accept(int timeoutMs = 10000) {
        if (!waitReadable(listener, timeoutMs))
            return false;
        client = ::accept(listener, nullptr, nullptr);
        return client >= 0;
    }

    void sendRaw(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw std::runtime_error("fake server: send failed");
            sent += static_cast<std::size_t>(n);
        }
    }

    static std::string lengthPrefix(std::uint32_t length) {
        std::string prefix(4, '\0');
        prefix[0] = static_cast<char>((length >> 24) & 0xFF);
        prefix[1] = static_cast<char>((length >> 16) & 0xFF);
        prefix[2] = static_cast<char>((length >> 8) & 0xFF);
        prefix[3] = static_cast<char>(length & 0xFF);
        return prefix;
    }

    static std::string frame(const std::string& text) {
        return lengthPrefix(static_cast<std::uint32_t>(text.size())) + text;
    }

    void sendFrame(const std::string& text) { sendRaw(frame(text)); }

    // Reads exactly length bytes; false on timeout or end of stream.
    bool readExactly(std::string& out, std::size_t length, int timeoutMs = 10000) {
        out.assign(length, '\0');
        std::size_t got = 0;
        while (got < length) {
            if (!waitReadable(client, timeoutMs))
                return false;
            const ssize_t n = ::recv(client, &out[got], length - got, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads one framed message from the agent; false on timeout or end.
    bool receiveFrame(std::string& text, int timeoutMs = 10000) {
        std::string prefix;
        if (!readExactly(prefix, 4, timeoutMs))
            return false;
        const std::uint32_t length = (static_cast<std::uint32_t>(static_cast<unsigned char>(prefix[0])) << 24) |
                                     (static_cast<std::uint32_t>(static_cast<unsigned char>(prefix[1])) << 16) |
                                     (static_cast<std::uint32_t>(static_cast<unsigned char>(prefix[2])) << 8) |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(prefix[3]));
        return readExactly(text, length, timeoutMs);
    }

    // True when nothing arrives within the time given.
    bool silentFor(int timeoutMs) { return !waitReadable(client, timeoutMs); }

    // Stops sending; the agent sees the end of the stream, and whatever it
    // still writes can be read here.
    void shutdownWrite() { ::shutdown(client, SHUT_WR); }

    void closeClient() {
        if (client >= 0) {
            ::close(client);
            client = -1;
        }
    }

    // A port on which nothing listens: bound once, then released.
    static int unusedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t size = sizeof(address);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    static bool waitReadable(int fd, int timeoutMs) {
        pollfd p{};
        p.fd = fd;
        p.events = POLLIN;
        for (;;) {
            const int r = ::poll(&p, 1, timeoutMs);
            if (r < 0 && errno == EINTR)
                continue;
            return r > 0;
        }
    }

    int listener = -1;
    int client = -1;
    int port = 0;
};

} // namespace testing_support

#endif
