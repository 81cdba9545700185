// Team-message texts as the agents say them, for feeding heard messages to
// the world model in tests.
#ifndef TESTS_TEAMMESSAGETEXT_H
#define TESTS_TEAMMESSAGETEXT_H

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "representations/HearData.h"

namespace team_message_text {

// Builds team-message texts bit by bit, the way the format lays them out:
// 6 bits per character, most significant first, the low bits of the last
// character filled with zeros.
class MessageWriter {
public:
    MessageWriter& unsignedField(int value, int width) {
        for (int b = width - 1; b >= 0; --b) {
            bits.push_back((value >> b) & 1);
        }
        return *this;
    }
    MessageWriter& flag(bool value) { return unsignedField(value ? 1 : 0, 1); }
    // Raw coordinate: sign bit, 4-bit whole part, 4-bit tenths digit.
    MessageWriter& rawCoordinate(bool negative, int whole, int tenths) {
        flag(negative);
        unsignedField(whole, 4);
        return unsignedField(tenths, 4);
    }
    // A coordinate given in tenths of a metre, written as the team's writer
    // does: the sign bit marks every negative value, also those between -1 and 0.
    MessageWriter& coordinateTenths(int tenthsOfMetre) {
        const int magnitude = std::abs(tenthsOfMetre);
        return rawCoordinate(tenthsOfMetre < 0, magnitude / 10, magnitude % 10);
    }
    // A coordinate in metres, to the nearest tenth (so that 0.3 is not cut
    // to 0.2 by its binary form).
    MessageWriter& coordinate(double metres) {
        return coordinateTenths(static_cast<int>(std::lround(metres * 10.0)));
    }
    int size() const { return static_cast<int>(bits.size()); }
    std::string text(const std::string& alphabet = representations::HearData::ALPHABET) const {
        std::string out;
        for (std::size_t i = 0; i < bits.size(); i += 6) {
            int value = 0;
            for (std::size_t b = i; b < i + 6; ++b) {
                value = value * 2 + (b < bits.size() ? bits[b] : 0);
            }
            out += alphabet[value];
        }
        return out;
    }

private:
    std::vector<int> bits;
};

inline std::string playerMessage(int sender, double x, double y, bool fallen, double ballX, double ballY, int closest,
                                 std::vector<int> roles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    MessageWriter m;
    m.unsignedField(sender, 4).coordinate(x).coordinate(y).flag(fallen).coordinate(ballX).coordinate(ballY);
    for (int role : roles) {
        m.unsignedField(role, 5);
    }
    m.unsignedField(closest, 4);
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
