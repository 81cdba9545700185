// The agent's whole cycle (receive, perceive, model, decide, control, act,
// send) fed with damaged and hostile network input: recorded server traffic
// with random mutations, and team messages of any text from any team. Every
// answer must stay a well-formed command message and the agent's memory must
// not grow with the number of cycles. The random sequences are seeded, so
// every run sees the same input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer run-time (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "AgentHarness.h"
#include "communication/ServerSocket.h"
#include "modeling/WorldModel.h"
#include "representations/HearData.h"

namespace {

// In hear() this name is taken outright in 60 percent of the cases and can also be picked from
// HOSTILE_TEAMS, where it is one of ten, so about 64 percent of the messages claim to come from
// the own team.
const char* const TEAM = "Korvane";
// The longest message the real link hands on.
const std::size_t MAX_MESSAGE = 65536;

// The server's play-mode names, and a few that are none of them.
const std::vector<std::string> PLAY_MODES = {
    "BeforeKickOff",    "KickOff_Left",      "KickOff_Right",       "PlayOn",
    "KickIn_Left",      "KickIn_Right",      "corner_kick_left",    "corner_kick_right",
    "goal_kick_left",   "goal_kick_right",   "offside_left",        "offside_right",
    "GameOver",         "Goal_Left",         "Goal_Right",          "free_kick_left",
    "free_kick_right",  "direct_free_kick_left", "direct_free_kick_right", "pass_left",
    "pass_right",       "",                  "playon",              "Kick",
    "KickOff_Left_",    "\x01\x7f",          "99",                  "-1"};

// Words that number parsers treat differently: not-a-number and infinity, values too large for a
// double such as 1e309, denormals, integers just past 32 and 64 bits, hexadecimal, and text that
// is only partly a number such as 12abc.
const std::vector<std::string> HOSTILE_NUMBERS = {
    "nan",    "-nan",  "NaN",   "inf", "-inf",   "Infinity", "-0",      "1e308",  "-1e308", "1e309",
    "4.9e-324", "99999999999999999999", "-2147483649", "2147483648", "0x1p10", "", "1.", ".5",
    "1e", "--1", "+", "12abc", "0",     "1e-320", "3.4e38", "-3.4e38",   "18446744073709551616"};

// Valid shirt numbers are mixed with their close neighbours 0 and 12, the limits of a 32-bit
// integer, and words that are no integer.
const std::vector<std::string> HOSTILE_IDS = {"0",  "12", "-5",  "1000000", "11", "1",   "-1", "99999",
                                              "2147483647", "-2147483648", "nan", "",   "x",  "1e3"};

// Near misses of the own name in case and trailing blank, bytes that are not valid UTF-8, a very
// long name, and one whose parenthesis closes the expression too early.
const std::vector<std::string> HOSTILE_TEAMS = {TEAM, "Rival", "", "korvane", "Korvane ", "left", "right",
                                                "\xff\xfe", std::string(300, 'K'), "Korvane)"};

// text() takes indices 0 to 63 from this string, so it must hold at least 64 characters.
const std::string ALPHABET = representations::HearData::ALPHABET;

// Each line of a recording that is not blank is one server message. A file that cannot be opened
// gives an empty list, and the test asserts that its joined traffic is not empty.
std::vector<std::string> loadFixture(const std::string& name) {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + "/server/" + name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Hands out whatever the test queued, one message per receive; keeps the
// last command message the agent sent.
class ScriptedSocket : public communication::ServerSocket {
public:
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    // The message is not used up: a second receive before next is changed returns the same text.
    std::string receiveMessage() override { return next; }
    void sendMessage(const std::string& message) override {
        sent = message;
        ++sentCount;
    }
    bool connectionClosed() override { return false; }

    std::string next;
    std::string sent;
    std::size_t sentCount = 0;
};

// Fills the socket inside Agent's initialiser list, so that the message is already there when the
// AgentStages constructor is given the socket.
ScriptedSocket* withFirstMessage(ScriptedSocket* socket, const std::string& message) {
    socket->next = message;
    return socket;
}

// The agent's stages over a scripted link.
class Agent {
public:
    Agent(int agentNumber, const std::string& firstMessage)
        : socket(new ScriptedSocket()), stages(agentNumber, TEAM, withFirstMessage(socket, firstMessage)) {}

    // One whole cycle on the given message; returns the command sent.
    const std::string& cycle(const std::string& message) {
        // The cut keeps to the limit of the real link, because the mutations can make a message
        // longer than that.
        socket->next = message.size() > MAX_MESSAGE ? message.substr(0, MAX_MESSAGE) : message;
        stages.cycle();
        // A reference into the socket: the next cycle overwrites it, and it is valid only as long
        // as the agent lives.
        return socket->sent;
    }

    modeling::WorldModel& world() { return stages.world(); }

private:
    // Must stay declared before stages. Members are initialised in the order of their declaration,
    // and the initialiser of stages uses this pointer.
    ScriptedSocket* socket; // owned by stages
    test_support::AgentStages stages;
};

// Bytes in live allocations. The address sanitizer replaces malloc, so in such a build its own
// counter has to be asked instead of the C library.
std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // uordblks leaves out memory that was freed but is still kept by the allocator, so released
    // buffers do not look like growth.
    return static_cast<std::size_t>(mallinfo2().uordblks);
#endif
}

// Random damage to recorded server messages.
class Mutator {
public:
    // All the randomness comes from this one generator, so adding, removing or reordering a single
    // draw changes all the input that follows it for a given seed.
    explicit Mutator(unsigned seed) : random(seed) {}

    // Gives 0 to n - 1. n must be at least 1, since the distribution needs a range that is not
    // reversed; callers therefore check for an empty message or pass size + 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    // The vector must not be empty. The result refers into it, so a caller that goes on to change
    // the vector has to copy it first.
    template <typename T> const T& pick(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(below(static_cast<int>(values.size())))];
    }

    // The four kinds are equally likely: a word from the hostile list, a real number up to a
    // million either way, an integer from -1000 to 999, or a real number within 400 of zero.
    std::string number() {
        switch (below(4)) {
        case 0:
            return pick(HOSTILE_NUMBERS);
        case 1:
            return std::to_string(std::uniform_real_distribution<double>(-1e6, 1e6)(random));
        case 2:
            return std::to_string(below(2000) - 1000);
        default:
            return std::to_string(std::uniform_real_distribution<double>(-400.0, 400.0)(random));
        }
    }

    // The length runs from 0 to maxLength inclusive. Without alphabetOnly the text can hold any
    // byte, including zero, blanks and parentheses that break the expression around it.
    std::string text(int maxLength, bool alphabetOnly) {
        const int length = below(maxLength + 1);
        std::string result;
        for (int i = 0; i < length; ++i) {
            result += alphabetOnly ? ALPHABET[static_cast<std::size_t>(below(64))] : static_cast<char>(below(256));
        }
        return result;
    }

    // The parts are chosen independently, so a plausible team and time can come with a hostile
    // direction. A quarter of the messages use arbitrary bytes instead of the allowed alphabet.
    std::string hear() {
        const std::string team = chance(0.6) ? std::string(TEAM) : pick(HOSTILE_TEAMS);
        const std::string time = chance(0.5) ? std::to_string(below(700)) + ".0" : number();
        const std::string direction = chance(0.3) ? std::string("self") : number();
        const std::string message = text(40, chance(0.75));
        return "(hear " + team + " " + time + " " + direction + " " + message + ")";
    }

    std::string seenPlayer() {
        std::string player = "(P (team " + pick(HOSTILE_TEAMS) + ") (id " + pick(HOSTILE_IDS) + ")";
        const char* parts[] = {"head", "rlowerarm", "llowerarm", "rfoot", "lfoot"};
        for (const char* part : parts) {
            // Each body part is left out in 30 percent of the cases, so a player may be seen with
            // some parts or, at 0.3 to the fifth power, about once in 400, with none.
            if (chance(0.7))
                player += std::string(" (") + part + " (pol " + number() + " " + number() + " " + number() + "))";
        }
        return player + ")";
    }

    std::string gameState() {
        std::string gs = "(GS";
        if (chance(0.5))
            gs += " (unum " + pick(HOSTILE_IDS) + ")";
        // The team is given in half of the states: left with 40 percent, then right and middle
        // with 30 percent each, as the second draw splits the remaining 60.
        if (chance(0.5))
            gs += std::string(" (team ") + (chance(0.4) ? "left" : chance(0.5) ? "right" : "middle") + ")";
        gs += " (sl " + (chance(0.8) ? std::to_string(below(20)) : number()) + ")";
        gs += " (sr " + (chance(0.8) ? std::to_string(below(20)) : number()) + ")";
        gs += " (t " + (chance(0.7) ? std::to_string(below(700)) + ".00" : number()) + ")";
        gs += " (pm " + pick(PLAY_MODES) + "))";
        return gs;
    }

    // Replaces number n in the message by a hostile one.
    std::string replaceNumbers(std::string message, int count) {
        // The positions are collected anew in each round, because a replacement shifts the text
        // behind it and may itself no longer look like a number.
        for (int k = 0; k < count; ++k) {
            std::vector<std::size_t> starts;
            for (std::size_t i = 0; i + 1 < message.size(); ++i) {
                const char c = message[i];
                if ((c == ' ' || c == '(') && (std::isdigit(static_cast<unsigned char>(message[i + 1])) ||
                                               message[i + 1] == '-'))
                    starts.push_back(i + 1);
            }
            // Happens when the message had no numbers, or when earlier rounds turned the last of
            // them into words such as nan.
            if (starts.empty())
                return message;
            const std::size_t begin = starts[static_cast<std::size_t>(below(static_cast<int>(starts.size())))];
            std::size_t end = begin;
            // A number reaches to the next blank or closing parenthesis, so sign, fraction and
            // exponent are replaced together: in "(a -1.5e3 2)" the whole of -1.5e3 goes.
            while (end < message.size() && message[end] != ' ' && message[end] != ')')
                ++end;
            message.replace(begin, end - begin, number());
        }
        return message;
    }

    // Every number of the message becomes one and the same hostile word.
    std::string replaceEveryNumber(const std::string& message) {
        // Drawn once, before the loop, so that all replaced values agree.
        const std::string word = pick(HOSTILE_NUMBERS);
        std::string result;
        std::size_t i = 0;
        while (i < message.size()) {
            // Only a number right after a blank counts, so one directly after an opening
            // parenthesis is kept, unlike in replaceNumbers.
            const bool starts = i > 0 && (message[i - 1] == ' ') &&
                                (std::isdigit(static_cast<unsigned char>(message[i])) || message[i] == '-');
            if (!starts) {
                result += message[i++];
                continue;
            }
            // Stops on the delimiter without taking it, so the next turn of the loop copies it to
            // the result.
            while (i < message.size() && message[i] != ' ' && message[i] != ')')
                ++i;
            result += word;
        }
        return result;
    }

    // The top-level expressions of a message.
    static std::vector<std::string> topLevel(const std::string& message) {
        // Works by counting parentheses: "(a (b))(c" gives just "(a (b))", because the second
        // expression is never closed. Text between expressions is dropped, and a closing
        // parenthesis at depth zero is ignored.
        std::vector<std::string> expressions;
        int depth = 0;
        std::size_t begin = 0;
        for (std::size_t i = 0; i < message.size(); ++i) {
            if (message[i] == '(') {
                if (depth++ == 0)
                    begin = i;
            } else if (message[i] == ')' && depth > 0) {
                if (--depth == 0)
                    expressions.push_back(message.substr(begin, i - begin + 1));
            }
        }
        return expressions;
    }

    std::string mutate(const std::string& original) {
        std::string message = original;
        // One to three kinds of damage are applied one after another, each to the result of the
        // one before. Every case therefore has to cope with a message that is already broken or
        // empty.
        const int damages = 1 + below(3);
        for (int d = 0; d < damages; ++d) {
            switch (below(14)) {
            case 0: // truncated
                // The length kept runs from 0 to the full size, so the cut may take everything or
                // nothing.
                message = message.substr(0, static_cast<std::size_t>(below(static_cast<int>(message.size()) + 1)));
                break;
            case 1: // parentheses deleted
                // One to five tries. Each searches forward from a random position, so a try that
                // starts behind the last parenthesis does nothing. The test for empty is repeated
                // because a deletion may take the last character.
                for (int k = below(5) + 1; k > 0 && !message.empty(); --k) {
                    const std::size_t at = message.find_first_of("()", static_cast<std::size_t>(
                                                                           below(static_cast<int>(message.size()))));
                    if (at != std::string::npos)
                        message.erase(at, 1);
                }
                break;
            case 2: // parentheses doubled
                for (int k = below(5) + 1; k > 0 && !message.empty(); --k) {
                    const std::size_t at = message.find_first_of("()", static_cast<std::size_t>(
                                                                           below(static_cast<int>(message.size()))));
                    if (at != std::string::npos)
                        message.insert(at, 1, message[at]);
                }
                break;
            case 3:
                message = chance(0.8) ? replaceNumbers(message, 1 + below(10)) : replaceEveryNumber(message);
                break;
            case 4: // empty, or garbage
                // Three in ten become empty. Of the rest, nine in ten are at most 200 bytes long
                // and the others at most 5000.
                message = chance(0.3) ? std::string() : text(chance(0.9) ? 200 : 5000, false);
                break;
            case 5: { // expressions duplicated and reordered
                std::vector<std::string> expressions = topLevel(message);
                if (!expressions.empty() && chance(0.5)) {
                    // A copy and not a reference, since push_back may move the elements of the
                    // vector that pick refers into. The loop below adds it 1 to 50 times.
                    const std::string copy = pick(expressions);
                    for (int k = below(50); k >= 0; --k)
                        expressions.push_back(copy);
                }
                // Uses the seeded generator, which keeps the order repeatable. If no complete
                // expression was found, the message ends up empty.
                std::shuffle(expressions.begin(), expressions.end(), random);
                message.clear();
                for (const std::string& e : expressions)
                    message += e;
                break;
            }
            case 6: // unknown keywords
                message.insert(chance(0.5) ? 0 : message.size(),
                               chance(0.5) ? "(XYZ (a 1 2 3))" : "(" + text(10, true) + " " + number() + ")");
                break;
            case 7: { // another play mode, or garbage in its place
                const std::size_t at = message.find("(pm ");
                if (at != std::string::npos) {
                    // The replaced stretch includes the closing parenthesis, hence the + 1: "(pm
                    // PlayOn)" is 11 characters from at to close. Without one, everything to the
                    // end of the message is replaced.
                    const std::size_t close = message.find(')', at);
                    message.replace(at, close == std::string::npos ? std::string::npos : close - at + 1,
                                    "(pm " + pick(PLAY_MODES) + ")");
                }
                break;
            }
            case 8: { // a game state of any values
                const std::size_t at = message.find("(GS ");
                const std::string gs = gameState();
                if (at != std::string::npos) {
                    // The first double parenthesis closes the last inner expression and the game
                    // state together, so + 2 covers both. A message without a game state gets the
                    // new one at its end.
                    const std::size_t close = message.find("))", at);
                    message.replace(at, close == std::string::npos ? std::string::npos : close - at + 2, gs);
                } else {
                    message += gs;
                }
                break;
            }
            case 9: { // seen players of every number and team
                std::string players;
                for (int k = below(30); k >= 0; --k)
                    players += " " + seenPlayer();
                // The players, 1 to 30 of them, go in right behind the four characters "(See".
                // Each brings its own leading blank, and the blank already there follows the last
                // one.
                const std::size_t at = message.find("(See ");
                if (at != std::string::npos)
                    message.insert(at + 4, players);
                else
                    message += "(See" + players + ")";
                break;
            }
            case 10: // team messages
                for (int k = below(4); k >= 0; --k)
                    message += hear();
                break;
            case 11: { // the robot on its back or face
                // Mostly whole numbers, from -10 to 9 for the first two axes and -2 to 1 for the
                // third, so gravity seems to act along the ground. One in five uses arbitrary
                // values.
                const std::string fallen = chance(0.8) ? "(ACC (n torso) (a " + std::to_string(below(20) - 10) +
                                                             " " + std::to_string(below(20) - 10) + " " +
                                                             std::to_string(below(4) - 2) + "))"
                                                       : "(ACC (n torso) (a " + number() + " " + number() + " " +
                                                             number() + "))";
                const std::size_t at = message.find("(ACC ");
                if (at != std::string::npos) {
                    const std::size_t close = message.find("))", at);
                    message.replace(at, close == std::string::npos ? std::string::npos : close - at + 2, fallen);
                } else {
                    message += fallen;
                }
                break;
            }
            case 12: { // the time jumps back or far ahead, or is no number
                // Without a time expression the message stays as it is; none is added.
                const std::size_t at = message.find("(time (now ");
                if (at != std::string::npos) {
                    const std::size_t close = message.find("))", at);
                    // The second choice runs from -1000 to 98999.
                    const std::string now = chance(0.5) ? number() : std::to_string(below(100000) - 1000);
                    message.replace(at, close == std::string::npos ? std::string::npos : close - at + 2,
                                    "(time (now " + now + "))");
                }
                break;
            }
            default: // bytes flipped
                // Changes one to eight bytes, although the same place may be hit twice and the new
                // value may equal the old.
                for (int k = below(8) + 1; k > 0 && !message.empty(); --k)
                    message[static_cast<std::size_t>(below(static_cast<int>(message.size())))] =
                        static_cast<char>(below(256));
                break;
            }
        }
        return message;
    }

private:
    std::mt19937 random;
};

// Replaces the number after each occurrence of key (up to the next blank or
// parenthesis) by what change makes of it.
template <typename Change> std::string rewriteNumbersAfter(const std::string& message, const std::string& key,
                                                           Change change) {
    std::string result = message;
    std::size_t at = 0;
    while ((at = result.find(key, at)) != std::string::npos) {
        const std::size_t begin = at + key.size();
        std::size_t end = begin;
        while (end < result.size() && result[end] != ' ' && result[end] != ')')
            ++end;
        // strtod gives 0 for text that is no number, so such a value is changed as if it were 0.
        // With a shift of -250, "(now 300.5" becomes "(now 50.500000".
        const std::string replacement = change(std::strtod(result.substr(begin, end - begin).c_str(), nullptr));
        result.replace(begin, end - begin, replacement);
        // The search goes on behind the new text, so a replacement is not changed a second time.
        at = begin + replacement.size();
    }
    return result;
}

// Replaces the first accelerometer reading up to its double parenthesis, or appends one if the
// message has none, so the lying robot is reported either way.
std::string withAcceleration(const std::string& message, const std::string& acceleration) {
    const std::size_t at = message.find("(ACC ");
    const std::string expression = "(ACC (n torso) (a " + acceleration + "))";
    if (at == std::string::npos)
        return message + expression;
    const std::size_t close = message.find("))", at);
    std::string result = message;
    result.replace(at, close == std::string::npos ? std::string::npos : close - at + 2, expression);
    return result;
}

// Stretches of many cycles that a single damaged message cannot show: the
// robot lying on its front, back or side, and the clock going back or far
// ahead (and staying there, as after a server restart).
std::string inPhase(int cycle, const std::string& message) {
    // Each stretch lasts 120 cycles and a round of six lasts 720. The 1500 cycles of the test thus
    // make two full rounds and end with 60 cycles of phase 0, the unchanged recording.
    const int phase = (cycle / 120) % 6;
    switch (phase) {
    case 1:
        return withAcceleration(message, "0 -9.81 0.5");
    case 2:
        return withAcceleration(message, "0 9.81 0.5");
    case 3:
        return withAcceleration(message, "-9.81 0 0.3");
    // The shift is the same for the whole stretch, so the clock jumps back by 250 once, runs on
    // from there, and jumps again when the next phase begins.
    case 4:
        return rewriteNumbersAfter(message, "(now ", [](double t) { return std::to_string(t - 250.0); });
    case 5:
        // Both clocks jump, but by different amounts: the server time by ten million, the game
        // time by five hundred thousand. The blank in the key "(t " keeps it from matching "(team"
        // or "(time".
        return rewriteNumbersAfter(rewriteNumbersAfter(message, "(now ", [](double t) {
                                       return std::to_string(t + 1.0e7);
                                   }),
                                   "(t ", [](double t) { return std::to_string(t + 5.0e5); });
    default:
        return message;
    }
}

struct Scenario {
    const char* name;
    // Played in this order, joined end to end, and started again when they run out.
    std::vector<std::string> fixtures;
    int agentNumber;
    unsigned seed;
    double damagedShare; // of the cycles; the others get the recording as it is
    double heardShare;   // of the cycles that also carry made-up team messages
    bool phases;         // fallen and clock-jump stretches
};

// googletest finds this through the argument's type and prints the name; without it a failing
// parameter would be shown as raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class HostileInputTest : public ::testing::TestWithParam<Scenario> {
protected:
    // A member of the fixture, so it is set up before the test body runs and outlasts the agent,
    // which is a local variable there.
    test_support::AgentWorkingDirectory workingDirectory;
};

// Runs the agent over the scenario's traffic and checks every answer and
// the size of what it keeps.
TEST_P(HostileInputTest, EveryCycleAnswersWithAWellFormedCommandAndMemoryStaysBounded) {
    const Scenario& scenario = GetParam();
    std::vector<std::string> traffic;
    for (const std::string& fixture : scenario.fixtures) {
        const std::vector<std::string> lines = loadFixture(fixture);
        traffic.insert(traffic.end(), lines.begin(), lines.end());
    }
    // Needed before front() and the remainder by the size below, both of which require at least
    // one message.
    ASSERT_FALSE(traffic.empty());

    Mutator mutator(scenario.seed);
    // The agent is built on the first recorded message without damage, so the mutations begin with
    // the first cycle.
    Agent agent(scenario.agentNumber, traffic.front());

    const int cycles = 1500;
    // The first 500 cycles are left for buffers and histories to fill up, so that their normal
    // growth is not counted.
    const int firstMeasure = 500;
    std::size_t bytesAtFirstMeasure = 0;
    std::size_t peakBytesAfterwards = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const std::string& recorded = traffic[static_cast<std::size_t>(cycle) % traffic.size()];
        const std::string phased = scenario.phases ? inPhase(cycle, recorded) : recorded;
        // The phase is applied before the damage, so a message from a lying robot or a jumped
        // clock can be mutated as well.
        std::string message = mutator.chance(scenario.damagedShare) ? mutator.mutate(phased) : phased;
        // Added after the mutation, so this team message reaches the agent as made, unless the
        // message is so long that the link limit cuts it off.
        if (mutator.chance(scenario.heardShare))
            message += mutator.hear();
        const std::string& command = agent.cycle(message);
        const std::string fault = test_support::checkCommand(command);
        ASSERT_EQ(fault, "") << "cycle " << cycle << "\nreceived: " << message << "\nsent: " << command;

        // No damaged value may settle in what the agent estimates.
        ASSERT_EQ(test_support::checkWorld(agent.world()), "") << "cycle " << cycle << "\nreceived: " << message;

        // The reference is taken once, at cycle 500. From 501 on the highest value counts, not the
        // last, so a passing peak of more than 1 MiB above it fails too.
        if (cycle == firstMeasure)
            bytesAtFirstMeasure = allocatedBytes();
        if (cycle > firstMeasure)
            peakBytesAfterwards = std::max(peakBytesAfterwards, allocatedBytes());
    }
    // What the agent holds may move with the message in hand, but must not
    // climb with the number of cycles.
    EXPECT_LT(peakBytesAfterwards, bytesAtFirstMeasure + 1024 * 1024)
        << "held " << bytesAtFirstMeasure << " bytes at cycle " << firstMeasure << ", up to "
        << peakBytesAfterwards << " later";
}

// The first line of the first file is also the message the agent is built on.
const std::vector<std::string> ALL_TRAFFIC = {"a_single_type0.txt", "b_team_say_u1.txt", "c_opponent_left.txt",
                                              "c_opponent_right.txt", "e_playmodes.txt", "f_realtime_nosync.txt",
                                              "d_type1.txt", "g_monitor_first3.txt"};

// The shares set the weight of each run: every_message_damaged mutates each message,
// team_messages_in_play adds a team message to each but damages only a tenth, and
// fallen_and_clock_jumps alone uses the phases. Fixed, different seeds give each its own
// repeatable sequence. The names become part of the test names, so they must be unique and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    RecordedTraffic, HostileInputTest,
    ::testing::Values(
        Scenario{"goalie_all_damage", ALL_TRAFFIC, 1, 101u, 0.5, 0.2, false},
        Scenario{"defender_team_talk", {"b_team_say_u2.txt", "b_team_say_u1.txt"}, 2, 202u, 0.3, 0.9, false},
        Scenario{"attacker_opponents", {"c_opponent_left.txt", "e_playmodes.txt"}, 10, 303u, 0.5, 0.5, false},
        Scenario{"team_messages_in_play", {"a_single_type0.txt", "e_playmodes.txt"}, 7, 505u, 0.1, 1.0, false},
        Scenario{"fallen_and_clock_jumps", {"a_single_type0.txt", "c_opponent_right.txt"}, 4, 606u, 0.2, 0.3, true},
        Scenario{"every_message_damaged", ALL_TRAFFIC, 6, 404u, 1.0, 0.3, false}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

} // namespace

