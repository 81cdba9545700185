// Team-message texts as the agents say them, for feeding heard messages to
// the world model in tests.
#ifndef TESTS_TEAMMESSAGETEXT_H
#define TESTS_TEAMMESSAGETEXT_H

#include <cmath>
#include <string>
#include <vector>

#include "representations/HearData.h"

namespace team_message_text {

// Text builder: 6 bits per character, most significant first.
struct MessageBits {
    std::vector<int> bits;

    void put(int value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            bits.push_back((value >> i) & 1);
        }
    }
    void coordinate(double value) {
        const bool negative = value < 0;
        const double magnitude = std::fabs(value);
        const int whole = static_cast<int>(magnitude);
        const int tenths = static_cast<int>(std::lround((magnitude - whole) * 10.0));
        put(negative ? 1 : 0, 1);
        put(whole, 4);
        put(tenths, 4);
    }
    std::string text() const {
        std::string out;
        for (std::size_t i = 0; i < bits.size(); i += 6) {
            int value = 0;
            for (std::size_t j = i; j < i + 6; ++j) {
                value = value * 2 + (j < bits.size() ? bits[j] : 0);
            }
            out += representations::HearData::ALPHABET[value];
        }
        return out;
    }
};

inline std::string playerMessage(int sender, double x, double y, bool fallen, double ballX, double ballY, int closest,
                                 std::vector<int> roles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    MessageBits m;
    m.put(sender, 4);
    m.coordinate(x);
    m.coordinate(y);
    m.put(fallen ? 1 : 0, 1);
    m.coordinate(ballX);
    m.coordinate(ballY);
    for (int role : roles) {
        m.put(role, 5);
    }
    m.put(closest, 4);
    return m.text();
}

// The hear perceptor of a Korvane message; self: the agent's own echo.
inline std::string hear(double time, const std::string& text, bool self = false) {
    return "(hear Korvane " + std::to_string(time) + (self ? " self " : " 0 ") + text + ")";
}

// The agent's own echo of a message in which it names `closest` closest to
// the ball (sent from the field's centre, ball at the centre).
inline std::string ownVote(int agent, int closest, double time = 1.0) {
    return hear(time, playerMessage(agent, 0.0, 0.0, false, 0.0, 0.0, closest), true);
}

} // namespace team_message_text

#endif
