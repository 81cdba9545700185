/*
 * Packs team messages into text field by field, decodes them through HearData and compares each
 * getter with the value that was packed. The helpers fix the two layouts under test, a 100-bit
 * player message and a 111-bit goalie message, both carried six bits to a character with the
 * highest bit first. The usual path runs from a message struct through writePlayer or writeGoalie
 * to decoded and on to the getters. Texts worked out by hand and lines recorded from the server
 * stand beside it, so a mistake shared by writer and decoder still shows.
 */
#include "representations/HearData.h"

#include <gtest/gtest.h>

#include "TeamMessageText.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using representations::HearData;
using representations::OtherPlayer;

namespace {

// Written out here rather than taken from HearData, so a wrong character in
// the decoder's alphabet shows up.
const std::string ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decoded positions are built from tenths, and values such as 0.3 have no exact binary form, so
// they are compared within this margin. A wrong tenths digit is off by 0.1, far outside it.
constexpr double EPS = 1e-9;

// Coordinates are whole tenths, so a test writes -123 and expects -12.3. Each takes nine bits in
// the text: a sign, four bits for the whole part and four for the tenths, which limits the values
// here to -159..159.
struct PlayerMessage {
    int sender;
    int agentX, agentY;  // tenths of a metre
    bool fallen;
    int ballX, ballY;  // tenths of a metre
    // Five bits per entry, so 31 is the largest that fits. The place in the array is the place in
    // the decoded list.
    std::array<int, 11> roles;
    int closest;
};

// The order of these calls is the layout: sender in bits 0 to 3, agent x 4 to 12, agent y 13 to
// 21, fallen 22, ball x 23 to 31, ball y 32 to 40, roles 41 to 95, closest 96 to 99. Moving a
// field shifts the ones after it, and the cut-off points expected in ShortPlayerTexts depend on
// these positions.
std::string writePlayer(const PlayerMessage& m) {
    team_message_text::MessageWriter w;
    w.unsignedField(m.sender, 4).coordinateTenths(m.agentX).coordinateTenths(m.agentY).flag(m.fallen);
    w.coordinateTenths(m.ballX).coordinateTenths(m.ballY);
    for (int role : m.roles) {
        w.unsignedField(role, 5);
    }
    w.unsignedField(m.closest, 4);
    // The size counts bits: 4 + 9 + 9 + 1 + 9 + 9 + 11 * 5 + 4 = 100. The text needs 17
    // characters, whose 102 bits leave two zeros at the end.
    EXPECT_EQ(w.size(), 100);
    return w.text(ALPHABET);
}

// One opponent block of the goalie layout: a four-bit number and two nine-bit coordinates, 22 bits
// together.
struct HeardOpponent {
    int number;
    int x, y;  // tenths of a metre
};

// Has no sender because writeGoalie writes number 1 itself, which the decoder needs to pick this
// layout. The layout holds no count of opponents, so there are always four.
struct GoalieMessage {
    int agentX, agentY;
    bool fallen;
    std::array<HeardOpponent, 4> opponents;
};

// The first 23 bits (sender, agent x and y, fallen) match writePlayer; the opponents follow where
// a player message has ball and roles. That shared head is why a shortened goalie text still
// yields the right sender and position.
std::string writeGoalie(const GoalieMessage& m) {
    team_message_text::MessageWriter w;
    w.unsignedField(1, 4).coordinateTenths(m.agentX).coordinateTenths(m.agentY).flag(m.fallen);
    for (const HeardOpponent& o : m.opponents) {
        w.unsignedField(o.number, 4).coordinateTenths(o.x).coordinateTenths(o.y);
    }
    // 23 bits of head and 4 * 22 for the opponents make 111. That takes 19 characters (114 bits),
    // as 18 hold only 108.
    EXPECT_EQ(w.size(), 111);
    return w.text(ALPHABET);
}

// The record's team and the name given to decode must be the same, or nothing is decoded. The time
// is a parameter because the opponents of a goalie message take it over as their last heard time.
HearData decoded(const std::string& text, double time = 10.0) {
    HearData data("Korvane", time, false, 0.5, text);
    data.decode("Korvane");
    return data;
}

// What a text decodes to when it carries nothing.
void expectEmptyContent(const HearData& data, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(data.getUniformNumber(), 0);
    EXPECT_EQ(data.getHeardAgentXPosition(), 0.0);
    EXPECT_EQ(data.getHeardAgentYPosition(), 0.0);
    EXPECT_EQ(data.getHeardBallXPosition(), 0.0);
    EXPECT_EQ(data.getHeardBallYPosition(), 0.0);
    EXPECT_FALSE(data.isFallen());
    // Eleven zero roles and a closest player of 0 show that decode ran and found no bits. A record
    // that was never decoded has an empty role list and 11 instead, so the two states can be told
    // apart.
    EXPECT_EQ(data.getRoleAssigment(), std::vector<int>(11, 0));
    EXPECT_EQ(data.getPlayerClosestToBall(), 0);
    EXPECT_TRUE(data.getOpponentPositions().empty());
}

// No number here is zero, so a 0 after decoding means the field was not read. The roles all differ
// and both signs occur, which makes a shifted read visible.
const PlayerMessage FULL_PLAYER = {7, -123, 46, true, 89, -21, {{3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 2}}, 6};

} // namespace

TEST(HearDataTest, FreshRecords) {
    // Without arguments the record counts as said by the agent itself at time 0. The closest
    // player starts at 11, not 0.
    HearData empty;
    EXPECT_EQ(empty.getTeam(), "unknown");
    EXPECT_TRUE(empty.isFromSelf());
    EXPECT_EQ(empty.getMessage(), "");
    EXPECT_EQ(empty.getTime(), 0.0);
    EXPECT_EQ(empty.getCycle(), 0.0);
    EXPECT_EQ(empty.getPlayerClosestToBall(), 11);

    // Construction only stores what was heard. The characters of "abc" are all in the alphabet,
    // yet sender, roles and opponents keep their starting values until decode is called.
    HearData heard("Rival", 12.5, false, -1.25, "abc");
    EXPECT_EQ(heard.getTeam(), "Rival");
    EXPECT_EQ(heard.getTime(), 12.5);
    EXPECT_EQ(heard.getHeardServerTime(), 12.5);
    EXPECT_FALSE(heard.isFromSelf());
    EXPECT_EQ(heard.getDirection(), -1.25);
    EXPECT_EQ(heard.getMessage(), "abc");
    EXPECT_EQ(heard.getUniformNumber(), 0);
    EXPECT_FALSE(heard.isFallen());
    EXPECT_EQ(heard.getPlayerClosestToBall(), 11);
    EXPECT_TRUE(heard.getRoleAssigment().empty());
    EXPECT_TRUE(heard.getOpponentPositions().empty());
}

// Checks the writer above against texts worked out by hand.
TEST(HearDataTest, HandWrittenTexts) {
    // sender 2 (0010 then zeros: 001000 = 'I'), everything else zero
    const std::string sender2 = "IAAAAAAAAAAAAAAAA";
    // The same text is compared with the writer here and given to the decoder below, so neither is
    // checked only by the other.
    EXPECT_EQ(writePlayer({2, 0, 0, false, 0, 0, {{0}}, 0}), sender2);
    HearData data = decoded(sender2);
    EXPECT_EQ(data.getUniformNumber(), 2);
    EXPECT_EQ(data.getRoleAssigment(), std::vector<int>(11, 0));
    EXPECT_EQ(data.getPlayerClosestToBall(), 0);

    // sender 9 at x = 1.5: 1001 0 0001 0101 -> 100100 0010 10|10 ...
    // characters 100100 = 'k', 001010 = 'K', 100000 = 'g'
    const std::string text = std::string("kKg") + std::string(14, 'A');
    // Only the first three characters hold set bits; the 14 'A' characters supply the zeros up to
    // the full 17.
    EXPECT_EQ(writePlayer({9, 15, 0, false, 0, 0, {{0}}, 0}).substr(0, 3), "kKg");
    data = decoded(text);
    EXPECT_EQ(data.getUniformNumber(), 9);
    EXPECT_NEAR(data.getHeardAgentXPosition(), 1.5, EPS);
    EXPECT_NEAR(data.getHeardAgentYPosition(), 0.0, EPS);

    // "/" is 63: the last character of the alphabet
    data = decoded("/");
    // Six one-bits give the sender 1111 = 15. The two left over belong to agent x, whose whole
    // part ends at bit 8, so x stays 0.
    EXPECT_EQ(data.getUniformNumber(), 15);
    EXPECT_EQ(data.getHeardAgentXPosition(), 0.0);
}

TEST(HearDataTest, PlayerLayoutRoundTrip) {
    // The entries reach the edges of the fields: 159 and -159 for coordinates, 31 for five bits,
    // 15 for four. Roles alternating between 31 and 0 expose a boundary that is off by a single
    // bit.
    const std::vector<PlayerMessage> messages = {
        FULL_PLAYER,
        {11, 159, -159, false, -159, 159, {{31, 0, 31, 0, 31, 0, 31, 0, 31, 0, 31}}, 15},
        {0, 0, 0, false, 0, 0, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, 11},
        {15, -10, 10, true, 5, 150, {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}}, 1},
    };
    for (const PlayerMessage& m : messages) {
        const std::string text = writePlayer(m);
        SCOPED_TRACE(text);
        ASSERT_EQ(text.size(), 17u);
        const HearData data = decoded(text);
        EXPECT_EQ(data.getUniformNumber(), m.sender);
        EXPECT_NEAR(data.getHeardAgentXPosition(), m.agentX / 10.0, EPS);
        EXPECT_NEAR(data.getHeardAgentYPosition(), m.agentY / 10.0, EPS);
        EXPECT_EQ(data.isFallen(), m.fallen);
        EXPECT_NEAR(data.getHeardBallXPosition(), m.ballX / 10.0, EPS);
        EXPECT_NEAR(data.getHeardBallYPosition(), m.ballY / 10.0, EPS);
        EXPECT_EQ(data.getRoleAssigment(), std::vector<int>(m.roles.begin(), m.roles.end()));
        EXPECT_EQ(data.getPlayerClosestToBall(), m.closest);
        EXPECT_TRUE(data.getOpponentPositions().empty());
    }
}

// A field is read only when its last bit lies inside the text; a coordinate
// whose tenths are cut off keeps its whole part.
TEST(HearDataTest, ShortPlayerTexts) {
    struct Case {
        std::size_t characters;
        int sender;
        double agentX, agentY;
        bool fallen;
        double ballX, ballY;
        int rolesRead;  // leading role entries that are read, the rest 0
        int closest;
    };
    // To predict a row, multiply the characters by six and compare with the last bit of each
    // field. Five characters hold bits 0 to 29: the whole part of ball x lies in 24 to 27 but its
    // tenths in 28 to 31, so 8.9 reads as 8.0. Three characters end at bit 17, exactly where the
    // whole part of agent y ends, which gives 4.0 and no fallen bit.
    const std::vector<Case> cases = {
        {17, 7, -12.3, 4.6, true, 8.9, -2.1, 11, 6},  // 102 bits: everything
        {16, 7, -12.3, 4.6, true, 8.9, -2.1, 11, 0},  // 96 bits: all roles, no closest
        {15, 7, -12.3, 4.6, true, 8.9, -2.1, 9, 0},   // 90 bits: roles 0 to 8
        {8, 7, -12.3, 4.6, true, 8.9, -2.1, 1, 0},    // 48 bits: role 0 only
        {7, 7, -12.3, 4.6, true, 8.9, -2.1, 0, 0},    // 42 bits: ball y just fits
        {6, 7, -12.3, 4.6, true, 8.9, 0.0, 0, 0},     // 36 bits: ball y cut
        {5, 7, -12.3, 4.6, true, 8.0, 0.0, 0, 0},     // 30 bits: ball x whole part only
        {4, 7, -12.3, 4.6, true, 0.0, 0.0, 0, 0},     // 24 bits: up to the fallen bit
        {3, 7, -12.3, 4.0, false, 0.0, 0.0, 0, 0},    // 18 bits: agent y whole part only
        {2, 7, -12.0, 0.0, false, 0.0, 0.0, 0, 0},    // 12 bits: agent x whole part only
        {1, 7, 0.0, 0.0, false, 0.0, 0.0, 0, 0},      // 6 bits: sender only
        {0, 0, 0.0, 0.0, false, 0.0, 0.0, 0, 0},      // empty
    };
    const std::string full = writePlayer(FULL_PLAYER);
    for (const Case& c : cases) {
        const std::string text = full.substr(0, c.characters);
        SCOPED_TRACE("'" + text + "'");
        const HearData data = decoded(text);
        EXPECT_EQ(data.getUniformNumber(), c.sender);
        EXPECT_NEAR(data.getHeardAgentXPosition(), c.agentX, EPS);
        EXPECT_NEAR(data.getHeardAgentYPosition(), c.agentY, EPS);
        EXPECT_EQ(data.isFallen(), c.fallen);
        EXPECT_NEAR(data.getHeardBallXPosition(), c.ballX, EPS);
        EXPECT_NEAR(data.getHeardBallYPosition(), c.ballY, EPS);
        // The list keeps eleven entries however short the text is. With 15 characters, role 8 ends
        // at bit 85 and is read, while role 9 needs bit 90, one past the last.
        std::vector<int> roles(11, 0);
        for (int k = 0; k < c.rolesRead; ++k) {
            roles[k] = FULL_PLAYER.roles[k];
        }
        EXPECT_EQ(data.getRoleAssigment(), roles);
        EXPECT_EQ(data.getPlayerClosestToBall(), c.closest);
    }
}

TEST(HearDataTest, LongTextsReadOnlyTheirFields) {
    // The slashes add 3000 one-bits after the message. Sender 7 keeps the player layout even
    // though the text is now long enough for the goalie one.
    const std::string text = writePlayer(FULL_PLAYER) + std::string(500, '/');
    const HearData data = decoded(text);
    EXPECT_EQ(data.getUniformNumber(), 7);
    EXPECT_EQ(data.getRoleAssigment(), std::vector<int>(FULL_PLAYER.roles.begin(), FULL_PLAYER.roles.end()));
    EXPECT_EQ(data.getPlayerClosestToBall(), 6);
}

TEST(HearDataTest, CharactersOutsideTheAlphabetReadAsEmpty) {
    const std::string player = writePlayer(FULL_PLAYER);
    // With its last character replaced by '!', this text still has the goalie length of 19. It
    // must read as empty all the same, including the sender at its very start.
    const std::string goalie = writeGoalie({-140, 0, false, {{{9, 10, 20}, {10, -30, 5}, {11, 0, 0}, {2, 1, 1}}}});
    // One bad character discards the whole text, even when it stands after the last field as in
    // player + "=". The entry with a zero byte passes its length, since a string made from the
    // bare literal would end after "IA". Bytes such as \xff are negative where char is signed, so
    // they also test any lookup by character value.
    const std::vector<std::string> texts = {
        " ",
        "=",
        player + "=",  // fill character of padded Base64
        player.substr(0, 8) + " " + player.substr(8),
        std::string("IA\0AAAAAAAAAAAAAAA", 18),
        "-",
        "_",
        "(",
        ")",
        "\xff",
        "\x80" + player,
        "\xc3\xa9",  // a UTF-8 letter
        goalie.substr(0, 18) + "!",
        "hi 20",
    };
    for (const std::string& text : texts) {
        expectEmptyContent(decoded(text), text);
    }
}

TEST(HearDataTest, CoordinatesNearZeroAndOddTenths) {
    // The parts are given separately because a count of tenths cannot express a minus sign on
    // zero, nor tenths from 10 to 15, which four bits can hold.
    struct Case {
        bool negative;
        int whole;
        int tenths;
        double expected;
    };
    // The value is the sign times (whole + tenths / 10): {true, 3, 15} gives -(3 + 1.5) = -4.5.
    // With the sign on the whole part alone it would be -1.5, and {true, 0, 5} would lose its
    // minus.
    const std::vector<Case> cases = {
        {true, 2, 5, -2.5},   {false, 2, 5, 2.5},   {true, 0, 5, -0.5},    // the sign applies to the whole value
        {true, 0, 0, 0.0},    {false, 0, 9, 0.9},   {true, 1, 0, -1.0},
        {false, 3, 15, 4.5},  {true, 3, 15, -4.5},  {true, 15, 9, -15.9},  // tenths above 9 are taken as they are
        {false, 15, 15, 16.5}, {true, 0, 15, -1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.negative) + " " + std::to_string(c.whole) + " " + std::to_string(c.tenths));
        team_message_text::MessageWriter w;
        // 4 + 9 + 9 = 22 bits fill up to four characters, so the tenths of y, ending at bit 21,
        // lie inside the text.
        w.unsignedField(5, 4).rawCoordinate(c.negative, c.whole, c.tenths).rawCoordinate(c.negative, c.whole, c.tenths);
        const HearData data = decoded(w.text(ALPHABET));
        EXPECT_NEAR(data.getHeardAgentXPosition(), c.expected, EPS);
        EXPECT_NEAR(data.getHeardAgentYPosition(), c.expected, EPS);
        // The sign is compared without a margin. A minus zero passes as not negative, because -0.0
        // < 0.0 is false.
        EXPECT_EQ(data.getHeardAgentXPosition() < 0.0, c.negative && (c.whole != 0 || c.tenths != 0));
    }
}

TEST(HearDataTest, GoalieLayoutRoundTrip) {
    const GoalieMessage m = {-140, 23, true, {{{9, 105, -32}, {10, -159, 159}, {11, 0, -5}, {15, 7, 0}}}};
    const std::string text = writeGoalie(m);
    ASSERT_EQ(text.size(), 19u);
    const HearData data = decoded(text, 42.5);
    EXPECT_EQ(data.getUniformNumber(), 1);
    EXPECT_NEAR(data.getHeardAgentXPosition(), -14.0, EPS);
    EXPECT_NEAR(data.getHeardAgentYPosition(), 2.3, EPS);
    EXPECT_TRUE(data.isFallen());
    // a goalie's message carries no ball, roles or closest player
    EXPECT_EQ(data.getHeardBallXPosition(), 0.0);
    EXPECT_EQ(data.getHeardBallYPosition(), 0.0);
    EXPECT_TRUE(data.getRoleAssigment().empty());
    // 11 and the empty role list are the values of a fresh record, which the goalie layout leaves
    // alone.
    EXPECT_EQ(data.getPlayerClosestToBall(), 11);

    const std::vector<OtherPlayer> opponents = data.getOpponentPositions();
    // The loop indexes four entries, so another size has to end the test here.
    ASSERT_EQ(opponents.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int y = m.opponents[k].y;
        const double expectedY = y / 10.0;  // -0.5 comes back as -0.5
        EXPECT_EQ(opponents[k].getId(), m.opponents[k].number);
        EXPECT_NEAR(opponents[k].getPosition().translation.x, m.opponents[k].x / 10.0, EPS);
        EXPECT_NEAR(opponents[k].getPosition().translation.y, expectedY, EPS);
        // The text carries no orientation or fallen state for opponents, so these come back as
        // fixed values.
        EXPECT_EQ(opponents[k].getPosition().psi, 0.0);
        EXPECT_TRUE(opponents[k].isRelevant());
        EXPECT_FALSE(opponents[k].isFallen());
        EXPECT_EQ(opponents[k].getLastHeardTime(), 42.5);
    }
}

// Number 1 means the goalie layout only in a text that holds all of it (111
// bits, 19 characters); the goalkeeper's shorter texts are player messages.
TEST(HearDataTest, GoalieLayoutOnlyFromTextsThatHoldIt) {
    const GoalieMessage m = {-140, 23, true, {{{9, 105, -32}, {10, -159, 159}, {11, 71, 38}, {13, -64, 127}}}};
    const std::string full = writeGoalie(m);
    ASSERT_EQ(full.size(), 19u);
    {
        const HearData data = decoded(full, 7.0);
        EXPECT_EQ(data.getUniformNumber(), 1);
        EXPECT_NEAR(data.getHeardAgentXPosition(), -14.0, EPS);
        EXPECT_TRUE(data.isFallen());
        EXPECT_EQ(data.getHeardBallXPosition(), 0.0);
        EXPECT_TRUE(data.getRoleAssigment().empty());
        const std::vector<OtherPlayer> opponents = data.getOpponentPositions();
        ASSERT_EQ(opponents.size(), 4u);
        EXPECT_NEAR(opponents[2].getPosition().translation.y, 3.8, EPS);
        EXPECT_EQ(opponents[3].getId(), 13);
        EXPECT_NEAR(opponents[3].getPosition().translation.x, -6.4, EPS);
        EXPECT_NEAR(opponents[3].getPosition().translation.y, 12.7, EPS);
        for (const OtherPlayer& o : opponents) {
            EXPECT_TRUE(o.isRelevant());
            EXPECT_EQ(o.getLastHeardTime(), 7.0);
        }
    }

    // Cut short, the same text is read in the player layout: the sender's own
    // fields (the same bits in both layouts) and no opponents at all.
    struct Cut {
        std::size_t characters;
        double agentX;
        bool fallen;
    };
    // 18 characters hold 108 bits, three too few for the goalie layout. Ball and role values are
    // not compared, because in the player layout they come from bits that were written as
    // opponents. Four characters still include the fallen bit at 22; one character holds the
    // sender and no complete coordinate part.
    for (const Cut& c : std::vector<Cut>{{18, -14.0, true}, {17, -14.0, true}, {16, -14.0, true},
                                         {12, -14.0, true}, {4, -14.0, true}, {1, 0.0, false}}) {
        const std::string text = full.substr(0, c.characters);
        SCOPED_TRACE("'" + text + "'");
        const HearData data = decoded(text, 7.0);
        EXPECT_EQ(data.getUniformNumber(), 1);
        EXPECT_NEAR(data.getHeardAgentXPosition(), c.agentX, EPS);
        EXPECT_EQ(data.isFallen(), c.fallen);
        EXPECT_TRUE(data.getOpponentPositions().empty());
        // Eleven entries identify the player layout, since the goalie layout leaves the list
        // empty.
        EXPECT_EQ(data.getRoleAssigment().size(), 11u);
    }

    // The goalkeeper's ordinary message: every player field, no opponents.
    const PlayerMessage goalkeeper = {1, -145, 3, false, 89, -21, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, 4};
    const std::string ordinary = writePlayer(goalkeeper);
    ASSERT_EQ(ordinary.size(), 17u);
    const HearData data = decoded(ordinary);
    EXPECT_EQ(data.getUniformNumber(), 1);
    EXPECT_NEAR(data.getHeardAgentXPosition(), -14.5, EPS);
    EXPECT_NEAR(data.getHeardAgentYPosition(), 0.3, EPS);
    EXPECT_NEAR(data.getHeardBallXPosition(), 8.9, EPS);
    EXPECT_NEAR(data.getHeardBallYPosition(), -2.1, EPS);
    EXPECT_EQ(data.getRoleAssigment(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(data.getPlayerClosestToBall(), 4);
    EXPECT_TRUE(data.getOpponentPositions().empty());
}

TEST(HearDataTest, OnlyTheOwnTeamIsDecoded) {
    const std::string text = writePlayer(FULL_PLAYER);
    // The name must match exactly: a difference in case or a trailing space is enough to leave the
    // record undecoded.
    for (const std::string& own : std::vector<std::string>{"korvane", "KORVANE", "Korvane ", "Rival", ""}) {
        HearData data("Korvane", 10.0, false, 0.0, text);
        data.decode(own);
        SCOPED_TRACE(own);
        EXPECT_EQ(data.getUniformNumber(), 0);
        EXPECT_EQ(data.getHeardAgentXPosition(), 0.0);
        // Still the starting value 11, not the 0 of a decoded text without that field, so decode
        // changed nothing here.
        EXPECT_EQ(data.getPlayerClosestToBall(), 11);
        EXPECT_TRUE(data.getRoleAssigment().empty());
    }
    // The same text under the matching name proves that it was readable and that the zeros above
    // come from the name.
    HearData data("Korvane", 10.0, false, 0.0, text);
    data.decode("Korvane");
    EXPECT_EQ(data.getUniformNumber(), 7);
}

TEST(HearDataTest, HasStartedThresholds) {
    // The result is true strictly after 3 s, false again from 300 up to and including 303 s, and
    // true after that. 600 is true, so the pause does not repeat and a plain remainder by 300
    // would fail.
    const std::vector<std::pair<double, bool>> cases = {
        {0.0, false},   {3.0, false},   {3.0001, true}, {3.5, true},    {299.0, true},  {299.99, true},
        {300.0, false}, {301.0, false}, {303.0, false}, {303.5, true},  {600.0, true},  {-1.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HearData("Korvane", c.first, true, 0.0, "").hasStarted(), c.second) << c.first;
    }
}

TEST(HearDataTest, BitRangeReaders) {
    // Taken whole, 10110 is 16 + 4 + 2 = 22. The signed reader takes the first bit as the sign and
    // the rest, 0110, as the magnitude 6, hence -6; two's complement would give -10.
    const std::vector<int> bits = {1, 0, 1, 1, 0};
    struct Case {
        int first, last;
        int unsignedValue, signedValue;
    };
    // Both ends are inclusive. A range that leaves the vector gives 0 as a whole, not the value of
    // the bits that exist: {0, 5} does not become 22.
    const std::vector<Case> cases = {
        {0, 4, 22, -6},  {1, 3, 3, 3},   {2, 2, 1, 0},    // a lone sign bit has no magnitude
        {0, 0, 1, 0},    {-1, 2, 0, 0},  {0, 5, 0, 0},    // past either end
        {3, 1, 0, 0},    {9, 2, 0, 0},   {4, 4, 0, 0},    // first above last, even beyond the end
        {5, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        EXPECT_EQ(HearData::bitsToInt(bits, c.first, c.last), c.unsignedValue);
        EXPECT_EQ(HearData::signedBitsToInt(bits, c.first, c.last), c.signedValue);
    }
    const std::vector<int> none;
    EXPECT_EQ(HearData::bitsToInt(none, 0, 0), 0);
    EXPECT_EQ(HearData::signedBitsToInt(none, 0, 0), 0);
}

TEST(HearDataTest, CopiesAreIndependent) {
    const HearData original("Korvane", 10.0, false, 0.0, writePlayer(FULL_PLAYER));
    HearData copy = original;
    copy.decode("Korvane");
    EXPECT_EQ(copy.getUniformNumber(), 7);
    // The original was never decoded itself, so a 7 here would mean that the two records share
    // their decoded state.
    EXPECT_EQ(original.getUniformNumber(), 0);
    EXPECT_TRUE(original.getRoleAssigment().empty());

    // Assignment has to carry the decoded roles as well as the raw message.
    HearData assigned;
    assigned = copy;
    EXPECT_EQ(assigned.getRoleAssigment().size(), 11u);
    EXPECT_EQ(assigned.getMessage(), original.getMessage());
}

// The same record decoded again holds one role entry per player and four
// opponents, not twice as many.
TEST(HearDataTest, DecodingAgainGivesTheSameContent) {
    HearData player("Korvane", 10.0, false, 0.0, writePlayer(FULL_PLAYER));
    player.decode("Korvane");
    player.decode("Korvane");
    EXPECT_EQ(player.getRoleAssigment(), std::vector<int>(FULL_PLAYER.roles.begin(), FULL_PLAYER.roles.end()));

    HearData goalie("Korvane", 10.0, false, 0.0,
                    writeGoalie({0, 0, false, {{{2, 1, 1}, {3, 2, 2}, {4, 3, 3}, {5, 4, 4}}}}));
    goalie.decode("Korvane");
    goalie.decode("Korvane");
    EXPECT_EQ(goalie.getOpponentPositions().size(), 4u);
}

// Texts the real server delivered: other teams' and test texts that are not
// team messages at all ("hi20", "ko15", "rival", "x").
TEST(HearDataTest, RecordedHeardTexts) {
    struct Heard {
        std::string team;
        double time;
        bool self;
        double direction;
        std::string text;
    };
    std::vector<Heard> heard;
    for (const char* file : {"b_team_say_u1.txt", "b_team_say_u2.txt", "c_opponent_left.txt", "c_opponent_right.txt"}) {
        std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + "/server/" + file);
        // A file that cannot be opened ends the test with its name, instead of quietly
        // contributing no texts.
        ASSERT_TRUE(in.good()) << file;
        std::string line;
        while (std::getline(in, line)) {
            // One line can hold several messages, so the search resumes one character after the
            // last hit.
            for (std::string::size_type at = line.find("(hear "); at != std::string::npos;
                 at = line.find("(hear ", at + 1)) {
                const std::string::size_type end = line.find(')', at);
                ASSERT_NE(end, std::string::npos);
                // Skips the six characters of "(hear " and stops before the bracket: "(hear
                // Korvane 0.0 -2.679 hi20)" leaves team, time, direction and text.
                std::istringstream words(line.substr(at + 6, end - at - 6));
                Heard h;
                std::string direction;
                words >> h.team >> h.time >> direction >> h.text;
                // The direction is read as a word because it can be "self" in place of an angle.
                // std::stod throws on a word that is no number, so it must not see that one.
                h.self = direction == "self";
                h.direction = h.self ? 0.0 : std::stod(direction);
                heard.push_back(h);
            }
        }
    }
    // Without this, files that yield no messages would let the checks in the loop below pass
    // unused.
    ASSERT_GT(heard.size(), 40u);

    int rivalTexts = 0;
    for (const Heard& h : heard) {
        SCOPED_TRACE(h.team + " " + h.text);
        HearData asKorvane(h.team, h.time, h.self, h.direction, h.text);
        asKorvane.decode("Korvane");
        // Decoding under the sender's own name sends rival texts through the decoder too, which
        // the first record leaves undecoded.
        HearData asSender(h.team, h.time, h.self, h.direction, h.text);
        asSender.decode(h.team);
        if (h.team != "Korvane") {
            ++rivalTexts;
            EXPECT_EQ(asKorvane.getUniformNumber(), 0);
            EXPECT_TRUE(asKorvane.getRoleAssigment().empty());
        }
        // none of these texts starts with the goalie's number
        EXPECT_NE(asSender.getUniformNumber(), 1);
        // Role 0 ends at bit 45 and so needs eight characters. Eleven zeros instead of an empty
        // list show that decode did run.
        EXPECT_EQ(asSender.getRoleAssigment(), std::vector<int>(11, 0));  // far too short for roles
        EXPECT_EQ(asSender.getPlayerClosestToBall(), 0);
        EXPECT_FALSE(asSender.hasStarted());  // all said before the game ran 3 s
    }
    // Tied to the content of the recordings: other files need another count.
    EXPECT_EQ(rivalTexts, 4);

    // worked out by hand: h i 2 0 = 100001 100010 110110 110100
    HearData hi20("Korvane", 0.0, false, -2.679, "hi20");
    // Regrouped by field the bits are 1000, 0 1100 0101, 1 0110 1101, 0 and one bit of ball x.
    // That is sender 8, x = 12.5 and, with 13 tenths, y = -(6 + 1.3) = -7.3.
    hi20.decode("Korvane");
    EXPECT_EQ(hi20.getUniformNumber(), 8);
    EXPECT_NEAR(hi20.getHeardAgentXPosition(), 12.5, EPS);
    EXPECT_NEAR(hi20.getHeardAgentYPosition(), -7.3, EPS);
    EXPECT_FALSE(hi20.isFallen());
    EXPECT_EQ(hi20.getHeardBallXPosition(), 0.0);

    // "x" = 110001: a sender number and nothing else
    HearData x("Rival", 0.0, false, 0.02, "x");
    x.decode("Rival");
    // The first four of the six bits, 1100, make 12.
    EXPECT_EQ(x.getUniformNumber(), 12);
    EXPECT_EQ(x.getHeardAgentXPosition(), 0.0);
}
