#ifndef UTILS_ROBOVIZ_ROBOVIZ_COMMUNICATION_H
#define UTILS_ROBOVIZ_ROBOVIZ_COMMUNICATION_H

#include <netdb.h>

#include <string>

namespace utils {
namespace roboviz {

// Resolves the RoboViz viewer's address and holds the UDP socket through which
// drawings are sent. Nothing is ever received.
class RobovizCommunication {
public:
    RobovizCommunication(std::string host, std::string port);
    virtual ~RobovizCommunication();

    RobovizCommunication(const RobovizCommunication&) = delete;
    RobovizCommunication& operator=(const RobovizCommunication&) = delete;

    // Looks up host and port (any address family, datagram sockets) and opens a
    // socket for the first entry that allows one. Failures are reported on
    // standard error only; the object then stays unusable and sends nothing.
    void establishConnection();

    // Frees the address list and closes the socket, if they were obtained.
    void closeConnection();

    // True when an address was chosen and its socket is open.
    bool isConnected() const;

    // Sends one datagram to the chosen address. Does nothing when no address
    // could be chosen. A send refused because no viewer listens (the socket
    // is connected to the viewer's address, so the system reports it) makes
    // shouldDraw() answer false for the next DRAWINGS_SKIPPED_WITHOUT_VIEWER
    // drawings.
    void send(const unsigned char* data, int length);

    // Whether a drawing should be made and sent now: connected, and not
    // skipping drawings after a refused send (each call counts one drawing).
    bool shouldDraw();

    static constexpr int DRAWINGS_SKIPPED_WITHOUT_VIEWER = 500;

private:
    const struct addrinfo* chosenAddress;
    struct addrinfo hints;
    struct addrinfo* addressList;
    int socketDescriptor;
    std::string host;
    std::string port;
    int lookupResult;
    int skippedDrawings;
};

} // namespace roboviz
} // namespace utils

#endif
