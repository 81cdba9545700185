#ifndef TESTS_ROBOVIZVIEWERMODEL_H
#define TESTS_ROBOVIZVIEWERMODEL_H

// A stand-in for the RoboViz viewer: a UDP socket on the viewer's port of the
// loopback address, and the viewer's handling of what arrives there. It reads
// at most 512 bytes of a datagram; the commands of a datagram follow one
// another, and one it cannot read drops the rest of the datagram; a number is
// six characters that must read as a number ("   nan" does not); a shape goes
// into the hidden buffer of its set; a swap shows the hidden buffer of every
// set whose name begins with the swapped name (of all sets for an empty
// name) and starts a new, empty hidden buffer. Header-only.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace test_support {

class RobovizViewerModel {
public:
    using Bytes = std::vector<unsigned char>;

    static constexpr std::size_t READ_LENGTH = 512;

    struct Shape {
        int kind = 0; // 0 circle, 1 line, 2 point, 3 sphere, 4 polygon, 10 annotation
        std::vector<float> numbers;
        Bytes colour;
        std::string text;
    };

    struct Set {
        std::vector<Shape> shown;
        std::vector<Shape> hidden;
    };

    RobovizViewerModel() = default;
    ~RobovizViewerModel() {
        if (fd >= 0)
            close(fd);
    }
    RobovizViewerModel(const RobovizViewerModel&) = delete;
    RobovizViewerModel& operator=(const RobovizViewerModel&) = delete;

    // Binds the viewer's port; false when it is taken.
    bool listen(int port = 32769) {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        if (fd < 0)
            return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd);
            fd = -1;
            return false;
        }
        timeval timeout{0, 200000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        return true;
    }

    // Every datagram that arrives until none has come for a fifth of a second,
    // whole (also beyond what the viewer reads).
    std::vector<Bytes> receiveAll() {
        std::vector<Bytes> datagrams;
        unsigned char buffer[65536];
        for (;;) {
            const ssize_t size = recv(fd, buffer, sizeof(buffer), 0);
            if (size < 0)
                return datagrams;
            datagrams.emplace_back(buffer, buffer + size);
        }
    }

    // The datagrams already there, without waiting: on the loopback address a
    // datagram is there once its send has returned.
    std::vector<Bytes> receiveWaiting() {
        std::vector<Bytes> datagrams;
        unsigned char buffer[65536];
        for (;;) {
            const ssize_t size = recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (size < 0)
                return datagrams;
            datagrams.emplace_back(buffer, buffer + size);
        }
    }

    // Of the datagrams, those that name the text (a set prefix): other test
    // programs may draw on the same port meanwhile.
    static std::vector<Bytes> naming(const std::vector<Bytes>& datagrams, const std::string& text) {
        std::vector<Bytes> result;
        for (const Bytes& datagram : datagrams) {
            if (std::search(datagram.begin(), datagram.end(), text.begin(), text.end()) != datagram.end())
                result.push_back(datagram);
        }
        return result;
    }

    // Handles the datagrams as the viewer does and returns them.
    std::vector<Bytes> apply(const std::vector<Bytes>& datagrams) {
        for (const Bytes& datagram : datagrams)
            apply(datagram);
        return datagrams;
    }

    void apply(const Bytes& whole) {
        if (whole.size() > READ_LENGTH)
            errors.push_back("datagram of " + std::to_string(whole.size()) + " bytes");
        const Bytes datagram(whole.begin(), whole.begin() + static_cast<long>(std::min(whole.size(), READ_LENGTH)));
        std::size_t at = 0;
        while (at < datagram.size()) {
            if (!command(datagram, at))
                return;
        }
    }

    // The shapes the viewer shows of a set (none for a set it does not know).
    std::vector<Shape> shown(const std::string& set) const {
        const auto found = sets.find(set);
        return found == sets.end() ? std::vector<Shape>() : found->second.shown;
    }

    std::map<std::string, Set> sets;
    std::vector<std::string> swaps;
    std::vector<std::string> errors;

private:
    struct Reader {
        const Bytes& data;
        std::size_t& at;
        bool ok = true;

        unsigned char byte() {
            if (at >= data.size()) {
                ok = false;
                return 0;
            }
            return data[at++];
        }
        float number() {
            if (at + 6 > data.size()) {
                ok = false;
                at = data.size();
                return 0.0f;
            }
            std::string text(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + 6));
            at += 6;
            const std::size_t first = text.find_first_not_of(' ');
            const std::string trimmed = first == std::string::npos ? std::string() : text.substr(first);
            char* end = nullptr;
            const float value = std::strtof(trimmed.c_str(), &end);
            if (trimmed.empty() || trimmed.find_first_not_of("0123456789.-+eE") != std::string::npos ||
                end != trimmed.c_str() + trimmed.size())
                ok = false;
            return value;
        }
        std::string text() {
            std::string result;
            for (;;) {
                if (at >= data.size())
                    return result; // the viewer takes the end of the datagram as the end of a text
                const unsigned char c = data[at++];
                if (c == 0)
                    return result;
                result.push_back(static_cast<char>(c));
            }
        }
    };

    bool command(const Bytes& datagram, std::size_t& at) {
        Reader read{datagram, at};
        const unsigned char type = read.byte();
        const unsigned char kind = read.byte();
        if (!read.ok) {
            errors.push_back("cut command");
            return false;
        }
        if (type == 0 && kind == 0) {
            const std::string name = read.text();
            swaps.push_back(name);
            for (auto& entry : sets) {
                if (entry.first.compare(0, name.size(), name) == 0) {
                    entry.second.shown = entry.second.hidden;
                    entry.second.hidden.clear();
                }
            }
            return true;
        }
        Shape shape;
        if (type == 1 && kind <= 4) {
            shape.kind = kind;
            static const int NUMBERS[] = {4, 7, 4, 4, 0};
            int vertices = 0;
            if (kind == 4) {
                vertices = read.byte();
                for (int i = 0; i < 4; ++i)
                    shape.colour.push_back(read.byte());
            }
            for (int i = 0; i < NUMBERS[kind] + 3 * vertices; ++i)
                shape.numbers.push_back(read.number());
            if (kind != 4) {
                for (int i = 0; i < 3; ++i)
                    shape.colour.push_back(read.byte());
            }
        } else if (type == 2 && kind == 0) {
            shape.kind = 10;
            for (int i = 0; i < 3; ++i)
                shape.numbers.push_back(read.number());
            for (int i = 0; i < 3; ++i)
                shape.colour.push_back(read.byte());
            shape.text = read.text();
        } else {
            errors.push_back("unknown command " + std::to_string(type) + "," + std::to_string(kind));
            return false;
        }
        const std::string set = read.text();
        if (!read.ok) {
            errors.push_back("unreadable command " + std::to_string(type) + "," + std::to_string(kind));
            return false;
        }
        sets[set].hidden.push_back(shape);
        return true;
    }

    int fd = -1;
};

} // namespace test_support

#endif
