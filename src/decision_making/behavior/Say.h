#ifndef DECISION_MAKING_BEHAVIOR_SAY_H
#define DECISION_MAKING_BEHAVIOR_SAY_H

#include <memory>
#include <string>
#include <vector>

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

/**
 * Writer of team messages. Every cycle it refreshes what the agent would say
 * (its position, fallen flag, the ball, its role-assignment vector and the
 * team-mate it takes for closest to the ball); in its own cycle of every 22 it
 * packs that into a short text for the say command. The goalkeeper, while it
 * knows all eleven opponents, reports four of them at a time instead.
 *
 * Bits become text six at a time over representations::HearData::ALPHABET,
 * the alphabet the reader decodes with.
 */
class Say : public Behavior {
public:
    static constexpr int CYCLES_PER_ROUND = 22;
    static constexpr int NUMBER_OF_ROLE_ENTRIES = 11;
    static constexpr int NUMBER_OF_REPORTED_OPPONENTS = 4;
    static constexpr int NUMBER_OF_OPPONENTS = 11;

    Say();
    explicit Say(BehaviorFactory* factory);
    /**
     * Encodes the player layout at once from the given values and keeps the
     * text as the say message; the first argument is stored as the cycle
     * number, the sender's uniform number stays 0.
     */
    Say(int cycle, std::vector<int> roleAssignment, double ballX, double ballY, double agentX, double agentY,
        bool fallen, int closestToBall);
    ~Say() override;

    void behave(modeling::Modeling& modeling) override;

    /** This cycle's text, or an empty pointer when the agent does not speak in this cycle. */
    std::shared_ptr<std::string> getSayMessage();

    /** The text kept by the direct constructor. */
    std::string getStringMessage();

    /** The low width bits of a non-negative value, most significant first; empty for a negative value. */
    static std::vector<int> intToBits(const int& value, const int& width);
    /** A sign bit (1 when negative) followed by width - 1 low bits of the magnitude. */
    static std::vector<int> intToSignedBits(const long long& value, const int& width);
    /** Replaces the text with the bits packed six at a time, the last group filled with zero bits. */
    static void bitsToString(const std::vector<int>& bits, std::string& text);
    /** Appends the 9-bit coordinate field: sign, whole metres (4 bits), tenths digit (4 bits). */
    static void coordinateToBits(double value, std::vector<int>& bits);

    /** Appends the player layout of the current state. */
    void dataToBits(std::vector<int>& bits);
    /** Appends the goalie layout, with four opponents from the world model. */
    void dataToBitsGoalie(std::vector<int>& bits, modeling::Modeling& modeling);

    int getClosestToBall() const { return closestToBall; }

private:
    /** Appends an unsigned field of fixed width; values that do not fit a field keep its width. */
    static void appendUnsigned(int value, int width, std::vector<int>& bits);
    void appendHeader(std::vector<int>& bits);

    std::shared_ptr<std::string> sayMessage;
    int cycle;
    int uniformNumber;
    double agentX;
    double agentY;
    double globalTime;
    double ballX;
    double ballY;
    bool fallen;
    int closestToBall;
    std::vector<int> roleAssignment;
    std::string message;
};

} // namespace behavior
} // namespace decision_making

#endif
