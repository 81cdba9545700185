#include "representations/GameState.h"
#include "representations/PlayMode.h"
#include "representations/PlaySide.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

using representations::GameState;
using representations::PlayMode;
using representations::PlaySide;

namespace {

struct PlayModeCase {
    std::string name;
    int expected;
};

// Every name the server sends (modes 0 to 16 and 18 to 21), exactly as written on the wire.
const std::vector<PlayModeCase> NAMED_MODES = {
    {"BeforeKickOff", 0},     {"KickOff_Left", 1},       {"KickOff_Right", 2},    {"PlayOn", 3},
    {"KickIn_Left", 4},       {"KickIn_Right", 5},       {"corner_kick_left", 6}, {"corner_kick_right", 7},
    {"goal_kick_left", 8},    {"goal_kick_right", 9},    {"offside_left", 10},    {"offside_right", 11},
    {"GameOver", 12},         {"Goal_Left", 13},         {"Goal_Right", 14},      {"free_kick_left", 15},
    {"free_kick_right", 16},  {"direct_free_kick_left", 18}, {"direct_free_kick_right", 19},
    {"pass_left", 20},        {"pass_right", 21},
};

} // namespace

TEST(GameStateTest, EveryServerNameGivesItsNumber) {
    for (const PlayModeCase& c : NAMED_MODES) {
        EXPECT_EQ(GameState(0.0, 0, 0, c.name).getPlayMode(), c.expected) << c.name;
        EXPECT_EQ(std::string(PlayMode::NAMES[c.expected]), c.name);
    }
}

TEST(GameStateTest, OtherNamesGiveUnknown) {
    const std::vector<PlayModeCase> cases = {
        // trimming of C-locale white space at both ends, inner white space kept
        {" PlayOn\n", PlayMode::PLAY_ON},
        {"\t\v\f\rGameOver \r\n", PlayMode::GAME_OVER},
        {"Play On", PlayMode::UNKNOWN},
        // case matters, in both naming styles
        {"playon", PlayMode::UNKNOWN},
        {"PLAYON", PlayMode::UNKNOWN},
        {"KickOff_left", PlayMode::UNKNOWN},
        {"Corner_Kick_Left", PlayMode::UNKNOWN},
        {"Free_Kick_Right", PlayMode::UNKNOWN},
        // whole-text comparison, not a prefix
        {"free_kick_rights", PlayMode::UNKNOWN},
        {"free_kick_righ", PlayMode::UNKNOWN},
        {"PlayOnX", PlayMode::UNKNOWN},
        // empty and white space only
        {"", PlayMode::UNKNOWN},
        {" \t\n", PlayMode::UNKNOWN},
        // the later names in the other naming style, and prefixes of them
        {"Direct_Free_Kick_Left", PlayMode::UNKNOWN},
        {"Pass_Left", PlayMode::UNKNOWN},
        {"direct_free_kick", PlayMode::UNKNOWN},
        {"pass", PlayMode::UNKNOWN},
        {" pass_right\r\n", PlayMode::PASS_RIGHT},
        // a name with an embedded NUL is not the name
        {std::string("PlayOn\0", 7), PlayMode::UNKNOWN},
    };
    for (const PlayModeCase& c : cases) {
        EXPECT_EQ(GameState(0.0, 0, 0, c.name).getPlayMode(), c.expected) << "'" << c.name << "'";
    }
}

TEST(GameStateTest, DefaultRecordIsBeforeKickOff) {
    GameState state;
    EXPECT_EQ(state.getPlayMode(), PlayMode::BEFORE_KICK_OFF);
    EXPECT_EQ(state.getPlayMode(), GameState(0.0, 0, 0, "BeforeKickOff").getPlayMode());
    EXPECT_EQ(state.getGameTime(), 0.0);
    EXPECT_EQ(state.getScoreLeft(), 0);
    EXPECT_EQ(state.getScoreRight(), 0);
}

TEST(GameStateTest, TimeAndScoresAreStoredUnchanged) {
    std::string name = "  PlayOn  ";
    GameState state(-12.25, -3, 42, name);
    EXPECT_EQ(state.getGameTime(), -12.25);
    EXPECT_EQ(state.getScoreLeft(), -3);
    EXPECT_EQ(state.getScoreRight(), 42);
    EXPECT_EQ(state.getPlayMode(), PlayMode::PLAY_ON);
    EXPECT_EQ(name, "  PlayOn  ");  // the caller's text is not trimmed

    GameState copy = state;
    EXPECT_EQ(copy.getPlayMode(), PlayMode::PLAY_ON);
    EXPECT_EQ(copy.getScoreRight(), 42);
}

TEST(GameStateTest, PlaySideValues) {
    EXPECT_EQ(PlaySide::LEFT, 0);
    EXPECT_EQ(PlaySide::RIGHT, 1);
    EXPECT_EQ(PlaySide::UNKNOWN, 2);
}

// Every "pm" value in a recorded match decodes to a known mode.
TEST(GameStateTest, RecordedServerPlayModes) {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + "/server/e_playmodes.txt");
    ASSERT_TRUE(in.good());
    std::set<std::string> seen;
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "(pm ";
        std::string::size_type at = line.find(key);
        if (at == std::string::npos) {
            continue;
        }
        at += key.size();
        const std::string::size_type end = line.find(')', at);
        ASSERT_NE(end, std::string::npos);
        const std::string name = line.substr(at, end - at);
        seen.insert(name);
        EXPECT_NE(GameState(0.0, 0, 0, name).getPlayMode(), PlayMode::UNKNOWN) << name;
    }
    // the trainer walked through these modes
    for (const char* name : {"BeforeKickOff", "KickOff_Left", "PlayOn", "KickIn_Left", "corner_kick_right",
                             "goal_kick_left", "free_kick_right", "direct_free_kick_left", "offside_right",
                             "Goal_Left", "KickOff_Right", "GameOver"}) {
        EXPECT_EQ(seen.count(name), 1u) << name;
    }
}
