#include "utils/roboviz/RobovizCommunication.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <utility>

namespace utils {
namespace roboviz {

RobovizCommunication::RobovizCommunication(std::string host, std::string port)
    : chosenAddress(nullptr), hints(), addressList(nullptr), socketDescriptor(-1), host(std::move(host)),
      port(std::move(port)), lookupResult(0) {}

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
        socketDescriptor = descriptor;
        chosenAddress = entry;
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

void RobovizCommunication::send(const unsigned char* data, int length) {
    if (!isConnected() || data == nullptr || length <= 0)
        return;
    // Drawing is fire-and-forget: a failed send (no viewer listening) is ignored.
    (void)sendto(socketDescriptor, data, static_cast<std::size_t>(length), 0, chosenAddress->ai_addr,
                 chosenAddress->ai_addrlen);
}

} // namespace roboviz
} // namespace utils
