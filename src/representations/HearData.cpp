#include "representations/HearData.h"

#include <array>
#include <utility>

namespace representations {

using korvane_lib::math::Pose2D;

namespace {

constexpr int BITS_PER_CHARACTER = 6;
constexpr int NOT_IN_ALPHABET = -1;

// Field positions (bit indices) of both layouts.
constexpr int UNIFORM_NUMBER_FIRST = 0;
constexpr int UNIFORM_NUMBER_LAST = 3;
constexpr int AGENT_X_FIRST = 4;
constexpr int AGENT_Y_FIRST = 13;
constexpr int FALLEN_BIT = 22;
constexpr int COORDINATE_WHOLE_BITS = 5;
constexpr int COORDINATE_TENTHS_BITS = 4;

// Player layout.
constexpr int BALL_X_FIRST = 23;
constexpr int BALL_Y_FIRST = 32;
constexpr int ROLES_FIRST = 41;
constexpr int ROLE_ENTRY_BITS = 5;
constexpr int CLOSEST_TO_BALL_FIRST = 96;
constexpr int CLOSEST_TO_BALL_LAST = 99;
constexpr int ALL_ROLES_BITS = 96;

// Goalie layout.
constexpr int GOALIE_MESSAGE_BITS = 111;
constexpr int OPPONENTS_FIRST = 23;
constexpr int OPPONENT_BITS = 22;
constexpr int OPPONENT_NUMBER_BITS = 4;
constexpr int OPPONENT_X_OFFSET = 4;
constexpr int OPPONENT_Y_OFFSET = 13;

constexpr int GOALIE_NUMBER = 1;

// Position of every byte value in the alphabet, NOT_IN_ALPHABET for the
// others. Indexed by the character as unsigned char, so no character of a
// heard text can index outside it.
constexpr std::array<int, 256> makeAlphabetIndex() {
    std::array<int, 256> index{};
    for (int c = 0; c < 256; ++c) {
        index[c] = NOT_IN_ALPHABET;
    }
    for (int p = 0; p < 64; ++p) {
        index[static_cast<unsigned char>(HearData::ALPHABET[p])] = p;
    }
    return index;
}

constexpr std::array<int, 256> ALPHABET_INDEX = makeAlphabetIndex();

} // namespace

HearData::HearData()
    : team("unknown"), cycle(0), uniformNumber(0), time(0.0), fromSelf(true), fallen(false), ballX(0.0),
      ballY(0.0), agentX(0.0), agentY(0.0), direction(0.0), closestToBall(11), message(), roleAssignment(),
      bits(), opponents() {}

HearData::HearData(std::string team, double time, bool fromSelf, double direction, std::string message)
    : HearData() {
    this->team = std::move(team);
    this->time = time;
    this->fromSelf = fromSelf;
    this->direction = direction;
    this->message = std::move(message);
}

HearData::~HearData() = default;

void HearData::decode(std::string ownTeamName) {
    if (team != ownTeamName) {
        return;
    }
    stringToBits();
    if (static_cast<int>(bits.size()) <= UNIFORM_NUMBER_LAST) {
        uniformNumber = 0;
        bitsToData();
        return;
    }
    uniformNumber = bitsToInt(bits, UNIFORM_NUMBER_FIRST, UNIFORM_NUMBER_LAST);
    // The goalkeeper writes the goalie layout only while it knows all eleven
    // opponents and the player layout otherwise; the two differ in length
    // (19 characters against 17), so only a text that holds the whole goalie
    // layout is read as one. Read in the goalie layout, the goalkeeper's
    // ordinary message made four opponents out of its ball and role bits.
    if (uniformNumber == GOALIE_NUMBER && static_cast<int>(bits.size()) >= GOALIE_MESSAGE_BITS) {
        bitsToDataGoalie();
    } else {
        bitsToData();
    }
}

std::string HearData::getTeam() const { return team; }

std::string HearData::getMessage() const { return message; }

double HearData::getTime() const { return time; }

double HearData::getHeardServerTime() const { return time; }

bool HearData::isFromSelf() const { return fromSelf; }

double HearData::getDirection() const { return direction; }

int HearData::getUniformNumber() const { return uniformNumber; }

bool HearData::isFallen() const { return fallen; }

double HearData::getHeardAgentXPosition() const { return agentX; }

double HearData::getHeardAgentYPosition() const { return agentY; }

double HearData::getHeardBallXPosition() const { return ballX; }

double HearData::getHeardBallYPosition() const { return ballY; }

int HearData::getPlayerClosestToBall() const { return closestToBall; }

std::vector<int> HearData::getRoleAssigment() const { return roleAssignment; }

std::vector<OtherPlayer> HearData::getOpponentPositions() const { return opponents; }

double HearData::getCycle() const { return cycle; }

bool HearData::hasStarted() const {
    if (time < 300.0) {
        return time > 3.0;
    }
    return time > 303.0;
}

void HearData::stringToBits() {
    std::vector<int> result(message.size() * BITS_PER_CHARACTER, 0);
    for (std::string::size_type i = 0; i < message.size(); ++i) {
        const int position = ALPHABET_INDEX[static_cast<unsigned char>(message[i])];
        if (position == NOT_IN_ALPHABET) {
            // A text of another format (or of another team): read as empty.
            bits.clear();
            return;
        }
        for (int b = 0; b < BITS_PER_CHARACTER; ++b) {
            result[i * BITS_PER_CHARACTER + b] = (position >> (BITS_PER_CHARACTER - 1 - b)) & 1;
        }
    }
    bits = std::move(result);
}

void HearData::bitsToData() {
    const int n = static_cast<int>(bits.size());

    // Always start the role vector afresh, so that decoding a record a second
    // time still yields exactly one entry per player.
    roleAssignment.clear();

    uniformNumber = n > UNIFORM_NUMBER_LAST ? bitsToInt(bits, UNIFORM_NUMBER_FIRST, UNIFORM_NUMBER_LAST) : 0;
    agentX = readCoordinate(AGENT_X_FIRST);
    agentY = readCoordinate(AGENT_Y_FIRST);
    fallen = readFlag(FALLEN_BIT);
    ballX = readCoordinate(BALL_X_FIRST);
    ballY = readCoordinate(BALL_Y_FIRST);

    for (int k = 0; k < NUMBER_OF_ROLE_ENTRIES; ++k) {
        const int first = ROLES_FIRST + ROLE_ENTRY_BITS * k;
        roleAssignment.push_back(bitsToInt(bits, first, first + ROLE_ENTRY_BITS - 1));
    }

    closestToBall = bitsToInt(bits, CLOSEST_TO_BALL_FIRST, CLOSEST_TO_BALL_LAST);

    static_assert(ROLES_FIRST + ROLE_ENTRY_BITS * NUMBER_OF_ROLE_ENTRIES == ALL_ROLES_BITS,
                  "the closest-to-ball number follows the role entries");
}

void HearData::bitsToDataGoalie() {
    const int n = static_cast<int>(bits.size());

    if (n < GOALIE_MESSAGE_BITS) {
        ballX = 0.0;
        ballY = 0.0;
        agentX = 0.0;
        agentY = 0.0;
        fallen = false;
        roleAssignment.clear();
    }
    // Always start the opponent list afresh, so that decoding a record a
    // second time still yields exactly four opponents.
    opponents.clear();

    uniformNumber = n > UNIFORM_NUMBER_LAST ? bitsToInt(bits, UNIFORM_NUMBER_FIRST, UNIFORM_NUMBER_LAST) : 0;
    agentX = readCoordinate(AGENT_X_FIRST);
    agentY = readCoordinate(AGENT_Y_FIRST);
    fallen = readFlag(FALLEN_BIT);

    for (int k = 0; k < NUMBER_OF_HEARD_OPPONENTS; ++k) {
        const int first = OPPONENTS_FIRST + OPPONENT_BITS * k;
        const int number = bitsToInt(bits, first, first + OPPONENT_NUMBER_BITS - 1);
        const double x = readCoordinate(first + OPPONENT_X_OFFSET);
        const double y = readCoordinate(first + OPPONENT_Y_OFFSET);

        OtherPlayer opponent;
        opponent.setId(number);
        opponent.setPosition(Pose2D(0.0, x, y));
        opponent.setRelevant(true);
        opponent.setIsFallen(false);
        opponent.setLastHeardTime(time);
        opponents.push_back(opponent);
    }
}

int HearData::bitsToInt(const std::vector<int>& bits, const int& first, const int& last) {
    if (first < 0 || first > last || last >= static_cast<int>(bits.size())) {
        return 0;
    }
    // Unsigned arithmetic: a range wider than an int wraps instead of
    // overflowing.
    unsigned int value = 0;
    for (int i = first; i <= last; ++i) {
        value = (value << 1) | (bits[i] != 0 ? 1u : 0u);
    }
    return static_cast<int>(value);
}

int HearData::signedBitsToInt(const std::vector<int>& bits, const int& first, const int& last) {
    // first > last would put the sign bit outside the range checked by last.
    if (first < 0 || first > last || last >= static_cast<int>(bits.size())) {
        return 0;
    }
    const unsigned int magnitude = static_cast<unsigned int>(bitsToInt(bits, first + 1, last));
    const bool negative = bits[first] != 0;
    return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

double HearData::readCoordinate(int first) const {
    const int wholeLast = first + COORDINATE_WHOLE_BITS - 1;
    const int tenthsFirst = wholeLast + 1;
    const int tenthsLast = tenthsFirst + COORDINATE_TENTHS_BITS - 1;
    // Each part reads 0 when it does not fit, so a cut-off tenths digit
    // leaves the whole part alone.
    const bool wholeFits = wholeLast < static_cast<int>(bits.size());
    const int magnitude = wholeFits ? bitsToInt(bits, first + 1, wholeLast) : 0;
    const int tenths = bitsToInt(bits, tenthsFirst, tenthsLast);
    // The sign belongs to the whole value, so values between -1 and 0 keep it.
    const double value = magnitude + tenths * 0.1;
    return wholeFits && bits[first] != 0 ? -value : value;
}

bool HearData::readFlag(int index) const {
    return index < static_cast<int>(bits.size()) && bits[index] != 0;
}

} // namespace representations
