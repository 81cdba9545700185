#ifndef REPRESENTATIONS_HEARDATA_H
#define REPRESENTATIONS_HEARDATA_H

#include "representations/OtherPlayer.h"

#include <string>
#include <vector>

namespace representations {

/**
 * One heard team message: the parts of the server's "hear" expression and
 * what decode() reads from its text.
 *
 * The text is 6 bits per character over ALPHABET, most significant bit
 * first. A text from uniform number 1 (the goalie) that is long enough for
 * the goalie layout (111 bits: own position, fallen flag, four opponents) is
 * read in it; every other text in the player layout (own position, fallen
 * flag, ball position, role-assignment vector, player closest to the ball),
 * which the goalie also writes while it does not know every opponent. A field whose last bit lies past the end of
 * the text reads 0. Heard texts come from any team over the network, so
 * decoding never reads past the text and never fails: a character outside
 * the alphabet makes the whole text read as empty.
 */
class HearData {
public:
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    static constexpr int NUMBER_OF_ROLE_ENTRIES = 11;
    static constexpr int NUMBER_OF_HEARD_OPPONENTS = 4;

    HearData();
    HearData(std::string team, double time, bool fromSelf, double direction, std::string message);
    virtual ~HearData();

    /** Decodes the text, but only when the record's team is exactly the given (own) team name. */
    void decode(std::string ownTeamName);

    std::string getTeam() const;
    std::string getMessage() const;
    double getTime() const;
    double getHeardServerTime() const;
    bool isFromSelf() const;
    double getDirection() const;
    int getUniformNumber() const;
    bool isFallen() const;
    double getHeardAgentXPosition() const;
    double getHeardAgentYPosition() const;
    double getHeardBallXPosition() const;
    double getHeardBallYPosition() const;
    int getPlayerClosestToBall() const;
    std::vector<int> getRoleAssigment() const;
    std::vector<OtherPlayer> getOpponentPositions() const;
    double getCycle() const;

    /**
     * Whether the message was sent while the game runs: the first 3 s of
     * each half are the kick-off phase, so t above 3 s in the first half
     * and above 303 s from t = 300 s on.
     */
    bool hasStarted() const;

    /** The text as bits; empty when any character is outside the alphabet. */
    void stringToBits();
    /** Reads the player layout from the bits. */
    void bitsToData();
    /** Reads the goalie layout from the bits. */
    void bitsToDataGoalie();

    /**
     * Unsigned value of bits first to last, most significant first; 0 when
     * the range is empty or does not lie wholly inside the bits.
     */
    static int bitsToInt(const std::vector<int>& bits, const int& first, const int& last);
    /**
     * Sign bit at first (1 = negative) followed by the magnitude in bits
     * first + 1 to last; 0 when the range does not lie wholly inside the bits.
     */
    static int signedBitsToInt(const std::vector<int>& bits, const int& first, const int& last);

private:
    /** A coordinate field of 9 bits starting at first: signed whole part S(5) and tenths digit U(4). */
    double readCoordinate(int first) const;
    /** A single flag bit; false when it lies past the end. */
    bool readFlag(int index) const;

    std::string team;
    int cycle;
    int uniformNumber;
    double time;
    bool fromSelf;
    bool fallen;
    double ballX;
    double ballY;
    double agentX;
    double agentY;
    double direction;
    int closestToBall;
    std::string message;
    std::vector<int> roleAssignment;
    std::vector<int> bits;
    std::vector<OtherPlayer> opponents;
};

} // namespace representations

#endif // REPRESENTATIONS_HEARDATA_H
