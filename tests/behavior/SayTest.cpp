/*
 * Drives Say through a TestWorld and reads its messages back with HearData, so that sender and
 * receiver must agree on one bit layout. Most tests set the time with cycle, place the agent, ball
 * or other players, call behave and then look at getSayMessage, which is empty in a silent cycle.
 * Fixed strings pin the exact encoding, while the decoded values show what survives the cut to
 * tenths. The goalie tests also rely on a start number held by the world, which behave moves on
 * when the goalie speaks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BehaviorTestSupport.h"
#include "decision_making/behavior/Say.h"
#include "representations/HearData.h"

using behavior_test::TestWorld;
using decision_making::behavior::Say;
using representations::HearData;

namespace {

// Expands a text to six bits per character, highest bit first, from the character's index in
// ALPHABET. For K, index 10, it yields 001010. The characters must all come from ALPHABET, as the
// result of find is used without a check.
std::vector<int> bitsOfText(const std::string& text) {
    std::vector<int> bits;
    const std::string alphabet = HearData::ALPHABET;
    for (char c : text) {
        const int index = static_cast<int>(alphabet.find(c));
        for (int i = 5; i >= 0; --i) {
            bits.push_back((index >> i) & 1);
        }
    }
    return bits;
}

// Plays the receiver: wraps the text as a heard message and decodes it under the same team name
// that it was built with.
HearData heard(const std::string& text) {
    HearData data("Korvane", 10.0, false, 0.0, text);
    data.decode("Korvane");
    return data;
}

TEST(SayTest, CoordinateFieldsTruncateTenthsAndKeepTheSign) {
    struct Case {
        double value;
        int sign;
        int whole;
        int tenths;
        double readBack;
    };
    const std::vector<Case> cases = {
        {-3.47, 1, 3, 4, -3.4}, {15.95, 0, 15, 9, 15.9}, {1.75, 0, 1, 7, 1.7},
        {2.0, 0, 2, 0, 2.0},    {-0.5, 1, 0, 5, -0.5},   {0.0, 0, 0, 0, 0.0},
        // Beyond what four bits hold: the nearest value that can be told,
        // not the low bits (16.3 would otherwise read as 0.3).
        {16.0, 0, 15, 9, 15.9}, {-16.3, 1, 15, 9, -15.9}, {31.5, 0, 15, 9, 15.9},
        {1.0e12, 0, 15, 9, 15.9},
    };
    for (const Case& c : cases) {
        std::vector<int> bits;
        Say::coordinateToBits(c.value, bits);
        // Must stop the test on a wrong size, because the checks below index into the bits.
        ASSERT_EQ(9u, bits.size()) << c.value;
        EXPECT_EQ(c.sign, bits[0]) << c.value;
        EXPECT_EQ(c.whole, HearData::bitsToInt(bits, 1, 4)) << c.value;
        EXPECT_EQ(c.tenths, HearData::bitsToInt(bits, 5, 8)) << c.value;

        // Read back by the decoder as the sender's x of a player message.
        std::vector<int> message = Say::intToBits(2, 4);
        // The x field follows directly after the four bits of the uniform number. Zeros then fill
        // the message up to the 100 bits of the player layout, so that the decoder takes it for
        // one.
        message.insert(message.end(), bits.begin(), bits.end());
        message.resize(100, 0);
        std::string text;
        Say::bitsToString(message, text);
        EXPECT_NEAR(c.readBack, heard(text).getHeardAgentXPosition(), 1e-9) << c.value;
    }
}

TEST(SayTest, FieldHelpers) {
    EXPECT_EQ((std::vector<int>{1, 0, 1}), Say::intToBits(5, 3));
    EXPECT_EQ((std::vector<int>{0, 1}), Say::intToBits(5, 2)); // high bits dropped
    // A negative number has no unsigned form, so the result is empty instead of a field of the
    // asked width.
    EXPECT_TRUE(Say::intToBits(-1, 4).empty());
    EXPECT_EQ((std::vector<int>{1, 0, 0, 1, 1}), Say::intToSignedBits(-3, 5));
    EXPECT_EQ((std::vector<int>{0, 1, 1, 1, 1}), Say::intToSignedBits(31, 5)); // low four bits of the magnitude

    std::string text = "old";
    // Bits are taken in groups of six: 001010 is index 10, K, and the lone 1 filled up to 100000
    // is index 32, g. The old content is replaced, not extended, and empty input leaves an empty
    // text.
    Say::bitsToString({0, 0, 1, 0, 1, 0, 1}, text); // second group filled with zeros: 100000
    EXPECT_EQ("Kg", text);
    Say::bitsToString({}, text);
    EXPECT_EQ("", text);
}

// Pins the exact text of a player message. Its first character K is 001010: the leading 0010 is
// agent 2, and the last two bits open the x field 1 0011 0101, which is -3.5.
TEST(SayTest, PlayerLayoutExampleAndRoundTrip) {
    TestWorld w(2);
    w.cycle(0.04); // cycle 2: agent 2 speaks
    w.setSelf(0.0, -3.5, 1.25);
    w.setBall(0.75, -2.5);
    Say say(nullptr);
    say.behave(w.modeling);
    ASSERT_TRUE(say.getSayMessage());
    const std::string text = *say.getSayMessage();
    EXPECT_EQ("KahIB5KAIhkKY6EqI", text);
    // 100 bits do not divide by six, so 17 characters carry them with two bits of filling.
    EXPECT_EQ(100u + 2u, bitsOfText(text).size());

    const HearData data = heard(text);
    EXPECT_EQ(2, data.getUniformNumber());
    EXPECT_NEAR(-3.5, data.getHeardAgentXPosition(), 1e-9);
    EXPECT_NEAR(1.2, data.getHeardAgentYPosition(), 1e-9);
    EXPECT_FALSE(data.isFallen());
    EXPECT_NEAR(0.7, data.getHeardBallXPosition(), 1e-9);
    EXPECT_NEAR(-2.5, data.getHeardBallYPosition(), 1e-9);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), data.getRoleAssigment());
    // No team-mate was added, so the speaker names itself as the closest.
    EXPECT_EQ(2, data.getPlayerClosestToBall());
}

TEST(SayTest, PlayerLayoutRoundTripsOddValues) {
    TestWorld w(7);
    w.cycle(0.24); // cycle 12: agent 7 speaks
    w.setSelf(1.0, 14.99, -9.95);
    w.setBall(-15.0, 10.0);
    // 21, 19 and 20 do not fit in four bits, so this list would come back changed if the role
    // fields were narrower than five.
    w.world().updateMyRoleAssignmentVector({21, 11, 0, 19, 4, 15, 6, 9, 8, 20, 10});
    // Measured from the ball at (-15, 10), agent 3 is about 1.4 away and agent 9 about 2.2. The
    // nearer one is passed over because it has fallen.
    w.addTeammate(3, -14.0, 9.0, true);  // fallen: not named
    w.addTeammate(9, -13.0, 9.0, false); // the nearest standing one
    // After a cycle without vision the world model holds the agent on the
    // ball; shift the list so that both team-mates count as nearer.
    for (auto& entry : w.world().getTeammatesFromBall()) {
        entry.first -= 100.0;
    }
    Say say(nullptr);
    say.behave(w.modeling);
    ASSERT_TRUE(say.getSayMessage());
    const HearData data = heard(*say.getSayMessage());
    EXPECT_EQ(7, data.getUniformNumber());
    EXPECT_NEAR(14.9, data.getHeardAgentXPosition(), 1e-9);
    EXPECT_NEAR(-9.9, data.getHeardAgentYPosition(), 1e-9);
    EXPECT_NEAR(-15.0, data.getHeardBallXPosition(), 1e-9);
    EXPECT_NEAR(10.0, data.getHeardBallYPosition(), 1e-9);
    EXPECT_EQ((std::vector<int>{21, 11, 0, 19, 4, 15, 6, 9, 8, 20, 10}), data.getRoleAssigment());
    EXPECT_EQ(9, data.getPlayerClosestToBall());
}

TEST(SayTest, GoalieLayoutExampleRoundTripAndRotation) {
    TestWorld w(1);
    w.cycle(0.44); // cycle 22: agent 1 speaks
    w.setSelf(0.0, -14.5, 0.25);
    // Starting at 5 instead of 1 shows that the message follows the stored start number.
    w.world().newOpponentToTalk(); // start number 1 -> 5
    ASSERT_EQ(5, w.world().getOpponentToTalk());
    const double xs[11] = {1, 2, 3, 4, 3.5, 5, -1.5, 10.75, 9, 10, 11};
    const double ys[11] = {0, 0, 0, 0, -2.5, 1, 0, -7.25, 0, 0, 0};
    for (int id = 1; id <= 11; ++id) {
        w.addOpponent(id, xs[id - 1], ys[id - 1]);
    }
    Say say(nullptr);
    say.behave(w.modeling);
    ASSERT_TRUE(say.getSayMessage());
    const std::string text = *say.getSayMessage();
    EXPECT_EQ("HygIo1krFAIPFQBCnuQ", text);
    EXPECT_EQ(9, w.world().getOpponentToTalk());

    const HearData data = heard(text);
    EXPECT_EQ(1, data.getUniformNumber());
    EXPECT_NEAR(-14.5, data.getHeardAgentXPosition(), 1e-9);
    EXPECT_NEAR(0.2, data.getHeardAgentYPosition(), 1e-9);
    const auto opponents = data.getOpponentPositions();
    // Stops here on a wrong count, since the loop below reads four entries.
    ASSERT_EQ(4u, opponents.size());
    const int ids[4] = {5, 6, 7, 8};
    const double ex[4] = {3.5, 5.0, -1.5, 10.7};
    // Opponent 8 stands at (10.75, -7.25) and is told as (10.7, -7.2), again cut toward zero.
    const double ey[4] = {-2.5, 1.0, 0.0, -7.2};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(ids[j], opponents[j].getId());
        EXPECT_NEAR(ex[j], opponents[j].getPosition().translation.x, 1e-9);
        EXPECT_NEAR(ey[j], opponents[j].getPosition().translation.y, 1e-9);
    }

    // Start number 9 reports 9, 10, 11 and 1, and the next start is 2.
    w.cycle(0.88);
    w.setSelf(0.0, -14.5, 0.25);
    for (int id = 1; id <= 11; ++id) {
        w.addOpponent(id, xs[id - 1], ys[id - 1]);
    }
    say.behave(w.modeling);
    ASSERT_TRUE(say.getSayMessage());
    const auto next = heard(*say.getSayMessage()).getOpponentPositions();
    ASSERT_EQ(4u, next.size());
    EXPECT_EQ(9, next[0].getId());
    EXPECT_EQ(10, next[1].getId());
    EXPECT_EQ(11, next[2].getId());
    EXPECT_EQ(1, next[3].getId());
    // The start moves on by four and wraps after 11: 9 + 4 = 13, and 13 - 11 = 2.
    EXPECT_EQ(2, w.world().getOpponentToTalk());
}

// Ten known opponents are not enough for the goalie layout, so the text has the 17 characters of a
// player message. The start number still goes from 1 to 5.
TEST(SayTest, GoalieWithTenOpponentsWritesThePlayerLayoutAndStillRotates) {
    TestWorld w(1);
    w.cycle(0.0);
    for (int id = 1; id <= 10; ++id) {
        w.addOpponent(id, id, 0.0);
    }
    Say say(nullptr);
    say.behave(w.modeling);
    ASSERT_TRUE(say.getSayMessage());
    EXPECT_EQ(17u, say.getSayMessage()->size());
    EXPECT_EQ(5, w.world().getOpponentToTalk());
}

TEST(SayTest, EachAgentSpeaksOnlyInItsOwnCycleOfEveryTwentyTwo) {
    for (int agent = 1; agent <= 11; ++agent) {
        TestWorld w(agent);
        Say say(nullptr);
        std::vector<int> spoken;
        // 66 cycles of 0.02 s cover three full rounds of 22. The same Say is used throughout, so a
        // message must also vanish again in the cycles after it was spoken.
        for (int c = 0; c < 66; ++c) {
            w.cycle(c * 0.02);
            say.behave(w.modeling);
            if (say.getSayMessage()) {
                spoken.push_back(c);
                const std::string& text = *say.getSayMessage();
                EXPECT_LE(text.size(), 20u);
                EXPECT_EQ(std::string::npos, text.find_first_not_of(HearData::ALPHABET));
            }
        }
        // Agent 1 owns cycle 0 of a round and agent 11 cycle 20; for agent 11 the expected list is
        // 20, 42 and 64. Odd cycles belong to nobody.
        const int slot = 2 * (agent - 1);
        EXPECT_EQ((std::vector<int>{slot, slot + 22, slot + 44}), spoken) << "agent " << agent;
    }
}

TEST(SayTest, CycleNumbersAndOutOfRangeTimes) {
    TestWorld w(1);
    Say say(nullptr);
    w.cycle(0.44);
    say.behave(w.modeling);
    EXPECT_TRUE(say.getSayMessage());
    // Time 0.02 is cycle 1, outside agent 1's slot, so the message of cycle 22 must be gone.
    w.cycle(0.02);
    say.behave(w.modeling);
    EXPECT_FALSE(say.getSayMessage());
    w.cycle(1.0e300); // no cycle number fits: silent rather than undefined
    say.behave(w.modeling);
    EXPECT_FALSE(say.getSayMessage());
}

// A Say built from values holds its message at once, without a call to behave. Uniform number 0 is
// encoded like any other and decodes as 0.
TEST(SayTest, DirectConstructorKeepsItsText) {
    Say say(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.75, -2.5, -3.5, 1.25, false, 2);
    ASSERT_TRUE(say.getSayMessage());
    EXPECT_EQ(say.getStringMessage(), *say.getSayMessage());
    EXPECT_EQ(17u, say.getStringMessage().size());
    EXPECT_EQ(0, heard(say.getStringMessage()).getUniformNumber());
}

} // namespace
