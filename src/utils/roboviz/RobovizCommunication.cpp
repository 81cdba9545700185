#include "utils/roboviz/RobovizCommunication.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <utility>

namespace utils {
namespace roboviz {

RobovizCommunication::RobovizCommunication(std::string host, std::string port)
    : chosenAddress(nullptr), hints(), addressList(nullptr), socketDescriptor(-1), host(std::move(host)),
      port(std::move(port)), lookupResult(0), skippedDrawings(0) {}

RobovizCommunication::~RobovizCommunication() {
    closeConnection();
}

void RobovizCommunication::establishConnection() {
    closeConnection();

    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;

    lookupResult = getaddrinfo(host.c_str(), port.c_str(), &hints, &addressList);
    if (lookupResult != 0) {
        addressList = nullptr;
        std::cerr << "getaddrinfo: " << gai_strerror(lookupResult) << std::endl;
        return;
    }

    for (const struct addrinfo* entry = addressList; entry != nullptr; entry = entry->ai_next) {
        const int descriptor = socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (descriptor == -1) {
            std::perror("socket");
            continue;
        }
        // A datagram socket connected to the viewer hears of it when nobody
        // listens there (the next send fails with ECONNREFUSED).
        if (connect(descriptor, entry->ai_addr, entry->ai_addrlen) != 0) {
            close(descriptor);
            continue;
        }
        socketDescriptor = descriptor;
        chosenAddress = entry;
        skippedDrawings = 0;
        return;
    }
    std::cerr << "failed to bind socket" << std::endl;
}

void RobovizCommunication::closeConnection() {
    chosenAddress = nullptr;
    if (addressList != nullptr) {
        freeaddrinfo(addressList);
        addressList = nullptr;
    }
    if (socketDescriptor >= 0) {
        close(socketDescriptor);
        socketDescriptor = -1;
    }
}

bool RobovizCommunication::isConnected() const {
    return chosenAddress != nullptr && socketDescriptor >= 0;
}

bool RobovizCommunication::shouldDraw() {
    if (!isConnected())
        return false;
    if (skippedDrawings > 0) {
        --skippedDrawings;
        return false;
    }
    return true;
}

void RobovizCommunication::send(const unsigned char* data, int length) {
    if (!isConnected() || data == nullptr || length <= 0)
        return;
    // Drawing is fire-and-forget. When no viewer listens, each datagram costs
    // the system an undeliverable packet and its error report in every cycle
    // that draws: the next drawings are skipped, and then one is tried again.
    if (::send(socketDescriptor, data, static_cast<std::size_t>(length), 0) < 0 && errno == ECONNREFUSED)
        skippedDrawings = DRAWINGS_SKIPPED_WITHOUT_VIEWER;
}

} // namespace roboviz
} // namespace utils
