// Every message of the recorded server traffic, perceived in order and
// checked against values read independently from the raw text: a wrong
// unit, sign or index shows up here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "PerceptionTestSupport.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisiblePlayer.h"
#include "representations/NaoJoints.h"

using namespace perception;
using perception_test::rad;

namespace {

// ---- An independent reading of the raw message text. ----

// The words between "prefix" (at position start) and the next ')'.
std::vector<std::string> wordsAfter(const std::string& text, std::size_t start, std::size_t prefixLength) {
    // Skips the prefix itself, so the result starts at the first value: "(time (now 274.05))" with
    // the prefix "(time (now " gives the single word "274.05".
    const std::size_t begin = start + prefixLength;
    // When no ')' follows, end is npos and the length below is huge; substr then cuts at the end
    // of the text, so a truncated expression yields the words up to there.
    const std::size_t end = text.find(')', begin);
    std::vector<std::string> words;
    std::istringstream in(text.substr(begin, end - begin));
    std::string word;
    // Extraction skips runs of blanks, so doubled blanks give no empty words and an index into the
    // result counts real words.
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// Gives one word list per occurrence of the prefix, in text order, and an empty result when the
// message does not report it. Callers loop over that result, so an absent expression leaves their
// expectation alone. The match is plain text without regard to nesting; the trailing blank in a
// prefix is what keeps "(a " from matching "(ax " and "(t " from matching "(team ".
std::vector<std::vector<std::string>> allWordsAfter(const std::string& text, const std::string& prefix) {
    std::vector<std::vector<std::string>> all;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        all.push_back(wordsAfter(text, at, prefix.size()));
    }
    return all;
}

// strtod reads the longest numeric start of the word and gives 0 when there is none, so a word
// that is no number is not reported as an error here.
double number(const std::string& word) {
    return std::strtod(word.c_str(), nullptr);
}

// The position in the list is the number, so the order must not change: "PlayOn" gives 3 and
// "GameOver" gives 12. Slot 17 is left out of the comparison and is the answer for a name that is
// not listed.
int playModeNumber(const std::string& name) {
    static const std::vector<std::string> names = {
        "BeforeKickOff", "KickOff_Left", "KickOff_Right", "PlayOn", "KickIn_Left", "KickIn_Right",
        "corner_kick_left", "corner_kick_right", "goal_kick_left", "goal_kick_right", "offside_left",
        "offside_right", "GameOver", "Goal_Left", "Goal_Right", "free_kick_left", "free_kick_right", "",
        "direct_free_kick_left", "direct_free_kick_right", "pass_left", "pass_right"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 17 && names[i] == name) return static_cast<int>(i);
    }
    return 17;
}

// Maps the joint name in the text to its slot in the record. The test casts these numbers straight
// to HINGE_JOINTS, so they must agree with that enumeration. It is written out by hand here so
// that a mix-up in the decoder's own mapping shows.
const std::map<std::string, int> JOINT_INDEX = {
    {"hj1", 0},   {"hj2", 1},   {"laj1", 2},  {"laj2", 3},  {"laj3", 4},  {"laj4", 5},
    {"llj1", 6},  {"llj2", 7},  {"llj3", 8},  {"llj4", 9},  {"llj5", 10}, {"llj6", 11},
    {"raj1", 12}, {"raj2", 13}, {"raj3", 14}, {"raj4", 15}, {"rlj1", 16}, {"rlj2", 17},
    {"rlj3", 18}, {"rlj4", 19}, {"rlj5", 20}, {"rlj6", 21}};

// Expects distance, horizontal angle and vertical angle, the angles in degrees, and at least three
// words. The result has x forward, y left and z up: "2 0 0" becomes (2, 0, 0), and "2 90 0"
// becomes (0, 2, 0) apart from rounding.
korvane_lib::math::Vector3<double> cartesian(const std::vector<std::string>& polar) {
    const double d = number(polar[0]), h = rad(number(polar[1])), v = rad(number(polar[2]));
    return {d * std::cos(h) * std::cos(v), d * std::sin(h) * std::cos(v), d * std::sin(v)};
}

// The text of the "See" expression, or empty.
std::string visionText(const std::string& message) {
    // Finds the end by counting parentheses, since the expression is nested and the first ')'
    // closes just an inner part. In "(See (B (pol 2 0 0)))" the depth climbs to 3 and the cut
    // comes where it falls back to 0.
    const std::size_t start = message.find("(See ");
    if (start == std::string::npos) return "";
    int depth = 0;
    for (std::size_t i = start; i < message.size(); ++i) {
        if (message[i] == '(') ++depth;
        // The decrement stands behind the && so that it runs for closing parentheses alone.
        if (message[i] == ')' && --depth == 0) return message.substr(start, i - start + 1);
    }
    return message.substr(start);
}

// Moves on by one character after a hit, which finds each place where the text starts, even
// overlapping ones.
std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// What the record should hold after the messages so far. It is created once per recording and a
// field changes when a message reports it, so silence means the previous value must last. The
// initial values are those of a record that was told nothing yet: side 2 is neither left (0) nor
// right (1), and nothing heard counts as coming from self at direction 0.
struct Expectations {
    int uniformNumber = 0;
    int playSide = 2;
    representations::GameState gameState;
    korvane_lib::math::Vector3<double> gyro, acc, leftForce, rightForce;
    std::string heardTeam = "unknown", heardText;
    double heardTime = 0, heardDirection = 0;
    bool heardSelf = true;
};

// One recording with the facts that must hold over its whole length. The number and side are
// compared after the last message, the sets and flags with what was collected on the way.
struct FixtureCase {
    std::string file;
    int uniformNumber;
    int playSide;
    std::set<int> playModes;        // every play-mode number that must occur
    std::set<std::string> seenTeams;  // team names of the seen players
    bool hearsKorvane;
    bool hearsOthers;
};

// Lets the test framework print a parameter as its file name instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const FixtureCase& c) {
    return out << c.file;
}

class ServerFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

// Perceives one recording through a single pipeline. After each message the expectations are
// updated from the raw text and compared with the record, whether or not the message touched the
// value; this catches both wrong decoding and values lost or changed in between.
TEST_P(ServerFixtureTest, EveryMessageMatchesItsText) {
    const FixtureCase& fixture = GetParam();
    const std::vector<std::string> lines = perception_test::readLines(fixture.file);
    // An empty list would skip the loop below, and the checks after it would judge a record that
    // perceived nothing.
    ASSERT_FALSE(lines.empty());

    // Shared by all messages of the file, because the lasting values are part of what is tested.
    // The reference below points into it.
    perception_test::Pipeline pipeline;
    AgentPerception& record = pipeline.record;
    Expectations expected;
    std::set<int> playModes;
    std::set<std::string> seenTeams;
    bool heardKorvane = false, heardOthers = false;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& message = lines[n];
        SCOPED_TRACE(fixture.file + " message " + std::to_string(n + 1));
        pipeline.perceive(message);

        // Time, as sent.
        const auto times = allWordsAfter(message, "(time (now ");
        // Must be an ASSERT, as the next line indexes the first match.
        ASSERT_EQ(times.size(), 1u);
        EXPECT_EQ(record.getGlobalTime(), number(times[0][0]));

        // Game state, uniform number and side.
        for (const auto& pm : allWordsAfter(message, "(pm ")) {
            // Takes the time from "(t ", so it relies on the recordings sending a time along with
            // each play mode. The two zeros are not compared later.
            expected.gameState = representations::GameState(
                number(allWordsAfter(message, "(t ")[0][0]), 0, 0, pm[0]);
            // The expected state above translates the name with GameState's own code, so comparing
            // with it alone would miss a wrong translation. The table in this file is the second
            // opinion.
            EXPECT_EQ(record.getGameState().getPlayMode(), playModeNumber(pm[0]));
        }
        for (const auto& unum : allWordsAfter(message, "(unum ")) {
            expected.uniformNumber = std::atoi(unum[0].c_str());
            // Reset before the team is looked up, so a number sent without a usable team expects 2
            // rather than the side of an earlier message.
            expected.playSide = 2;
            for (const auto& team : allWordsAfter(message, "(team ")) {
                if (team[0] == "left") expected.playSide = 0;
                if (team[0] == "right") expected.playSide = 1;
            }
        }
        EXPECT_EQ(record.getGameState().getPlayMode(), expected.gameState.getPlayMode());
        EXPECT_EQ(record.getGameState().getGameTime(), expected.gameState.getGameTime());
        EXPECT_EQ(record.getUniformNumber(), expected.uniformNumber);
        EXPECT_EQ(record.getPlaySide(), expected.playSide);
        playModes.insert(record.getGameState().getPlayMode());

        // Gyroscope in rad/s, accelerometer and foot forces unchanged.
        for (const auto& rt : allWordsAfter(message, "(rt ")) {
            expected.gyro = {rad(number(rt[0])), rad(number(rt[1])), rad(number(rt[2]))};
        }
        for (const auto& a : allWordsAfter(message, "(a ")) {
            expected.acc = {number(a[0]), number(a[1]), number(a[2])};
        }
        // Degrees are converted on both sides and may round differently in the last bits, hence
        // the comparison with a few units of tolerance. The acceleration is passed through
        // unconverted and has to match exactly.
        EXPECT_DOUBLE_EQ(record.getTorsoAngularVelocities().x, expected.gyro.x);
        EXPECT_DOUBLE_EQ(record.getTorsoAngularVelocities().y, expected.gyro.y);
        EXPECT_DOUBLE_EQ(record.getTorsoAngularVelocities().z, expected.gyro.z);
        EXPECT_EQ(record.getTorsoAcceleration(), expected.acc);
        for (const std::string foot : {"lf", "rf"}) {
            for (std::size_t at = message.find("(FRP (n " + foot + ") "); at != std::string::npos;
                 at = message.find("(FRP (n " + foot + ") ", at + 1)) {
                // Searching from the start of this foot's expression picks its own force, not that
                // of the other foot. The 3 is the length of "(f ".
                const auto f = wordsAfter(message, message.find("(f ", at), 3);
                (foot == "lf" ? expected.leftForce : expected.rightForce) = {number(f[0]), number(f[1]),
                                                                             number(f[2])};
            }
        }
        EXPECT_EQ(record.getLeftFootForceResistanceData().getForce(), expected.leftForce);
        EXPECT_EQ(record.getRightFootForceResistanceData().getForce(), expected.rightForce);

        // Joint angles in radians at their index; unreported joints 0.
        std::vector<double> joints(22, 0.0);
        // The joints start from 0 for each message, unlike the expectations that last. The 7 and 4
        // are the lengths of "(HJ (n " and "(ax ", and the angle is searched from the current
        // position so that it belongs to the name just read.
        for (std::size_t at = message.find("(HJ (n "); at != std::string::npos;
             at = message.find("(HJ (n ", at + 1)) {
            const std::string name = wordsAfter(message, at, 7)[0];
            const auto angle = wordsAfter(message, message.find("(ax ", at), 4);
            const auto index = JOINT_INDEX.find(name);
            // Names missing from the table are passed over, so they must leave all 22 joints as
            // they are.
            if (index != JOINT_INDEX.end()) joints[index->second] = rad(number(angle[0]));
        }
        // Compares all slots, including unreported ones, so an angle stored at a wrong index fails
        // both where it is missing and where it ended up.
        for (int j = 0; j < 22; ++j) {
            EXPECT_DOUBLE_EQ(record.getNaoJoints().getValue(static_cast<representations::NaoJoints::HINGE_JOINTS>(j)),
                             joints[j]);
        }

        // Heard messages: only the fixed team name is kept, and it lasts.
        for (const auto& hear : allWordsAfter(message, "(hear ")) {
            // The words are team, time, direction and text; all four are indexed below.
            ASSERT_EQ(hear.size(), 4u);
            if (hear[0] != "Korvane") {
                // Noted for the final check, but the expectation stays at the last message of the
                // kept team, so a foreign message must not overwrite it.
                heardOthers = true;
                continue;
            }
            heardKorvane = true;
            expected.heardTeam = hear[0];
            expected.heardTime = number(hear[1]);
            expected.heardSelf = hear[2] == "self";
            // The word "self" stands in place of an angle and expects 0; otherwise degrees become
            // radians, so -153.49 gives about -2.679.
            expected.heardDirection = expected.heardSelf ? 0.0 : rad(number(hear[2]));
            expected.heardText = hear[3];
        }
        const representations::HearData heard = record.getHearData();
        EXPECT_EQ(heard.getTeam(), expected.heardTeam);
        EXPECT_EQ(heard.getTime(), expected.heardTime);
        EXPECT_EQ(heard.isFromSelf(), expected.heardSelf);
        EXPECT_DOUBLE_EQ(heard.getDirection(), expected.heardDirection);
        EXPECT_EQ(heard.getMessage(), expected.heardText);

        // Vision: every object once, in camera coordinates of its polar values.
        const std::string see = visionText(message);
        EXPECT_EQ(record.receivedVisionUpdate(), !see.empty());
        // Counting within the vision text matters: "(F" and "(G" would also match "(FRP" and
        // "(GYR" in the full message. They are left short to cover all flags and goal posts, such
        // as F1L and G2R.
        const std::size_t objects = countOf(see, "(B (") + countOf(see, "(F") + countOf(see, "(G") +
                                    countOf(see, "(L (") + countOf(see, "(P (");
        ASSERT_EQ(record.getVisibleObjects().size(), objects);
        std::map<std::string, korvane_lib::math::Vector3<double>> landmarks;
        // Collects the expected position by name. A name absent from this view gets no entry,
        // which the lookup below relies on.
        for (const std::string name : {"B", "F1L", "F2L", "F1R", "F2R", "G1L", "G2L", "G1R", "G2R"}) {
            const auto polar = allWordsAfter(see, "(" + name + " (pol ");
            if (!polar.empty()) landmarks[name] = cartesian(polar[0]);
        }
        std::size_t players = 0;
        for (VisibleObject* object : record.getVisibleObjects()) {
            const auto type = object->getVisibleObjectType();
            if (type == VisibleObjectType::PLAYER) {
                auto* player = dynamic_cast<VisiblePlayer*>(object);
                ASSERT_NE(player, nullptr);
                // Players are checked by identity and by having body parts; their positions are
                // not compared here.
                seenTeams.insert(player->getTeamName());
                EXPECT_GE(player->getId(), 1);
                EXPECT_FALSE(player->getAllBodyParts().empty());
                ++players;
                continue;
            }
            // Lines enter the total count above but have no landmark to compare with.
            if (type == VisibleObjectType::LINE) continue;
            // Checked before the subscript, which would insert a zero vector for an unknown name
            // and turn the error into a misleading position mismatch.
            ASSERT_EQ(landmarks.count(object->getName()), 1u) << object->getName();
            const auto& expectedPosition = landmarks[object->getName()];
            EXPECT_NEAR(object->getPosition().x, expectedPosition.x, 1e-12);
            EXPECT_NEAR(object->getPosition().y, expectedPosition.y, 1e-12);
            EXPECT_NEAR(object->getPosition().z, expectedPosition.z, 1e-12);
            if (type == VisibleObjectType::FLAG) {
                // The type has to lead back to the name it came from. The cast to a reference
                // throws if the object is of another class, which the framework reports as a
                // failure.
                EXPECT_EQ(representations::FlagType::getFlagName(
                              dynamic_cast<VisibleFlag&>(*object).getFlagType()),
                          object->getName());
            } else if (type == VisibleObjectType::GOAL_POST) {
                EXPECT_EQ(dynamic_cast<VisibleGoalPost&>(*object).getGoalPostType(),
                          representations::GoalPostType::identifyType(object->getName()));
            } else {
                EXPECT_EQ(type, VisibleObjectType::BALL);
            }
        }
        // Together with the total count this also fixes the number of objects that are not
        // players.
        EXPECT_EQ(players, countOf(see, "(P ("));
    }

    EXPECT_EQ(record.getUniformNumber(), fixture.uniformNumber);
    EXPECT_EQ(record.getPlaySide(), fixture.playSide);
    // Asks for the listed modes to occur and tolerates others, whereas the team names below must
    // match exactly.
    for (int mode : fixture.playModes) {
        EXPECT_EQ(playModes.count(mode), 1u) << "play mode " << mode << " never seen";
    }
    EXPECT_EQ(seenTeams, fixture.seenTeams);
    EXPECT_EQ(heardKorvane, fixture.hearsKorvane);
    EXPECT_EQ(heardOthers, fixture.hearsOthers);
}

// The numbers follow playModeNumber and the side coding: c_opponent_right ends on side 1, the
// right, and must pass through 0, 1 and 3, which are BeforeKickOff, KickOff_Left and PlayOn. The
// last two flags say whether messages of the own team and of others are heard.
INSTANTIATE_TEST_SUITE_P(
    RecordedTraffic, ServerFixtureTest,
    ::testing::Values(
        FixtureCase{"a_single_type0.txt", 1, 0, {0, 1, 3}, {"Korvane"}, false, false},
        FixtureCase{"b_team_say_u1.txt", 1, 0, {0}, {"Korvane"}, true, false},
        FixtureCase{"b_team_say_u2.txt", 2, 0, {0}, {"Korvane"}, true, false},
        FixtureCase{"c_opponent_left.txt", 1, 0, {0, 1, 3}, {"Korvane", "Rival"}, true, true},
        FixtureCase{"c_opponent_right.txt", 1, 1, {0, 1, 3}, {"Korvane", "Rival"}, true, true},
        FixtureCase{"d_type1.txt", 2, 0, {0}, {"Korvane"}, false, false},
        FixtureCase{"d_type2.txt", 3, 0, {0}, {"Korvane"}, false, false},
        FixtureCase{"d_type3.txt", 4, 0, {0}, {"Korvane"}, false, false},
        FixtureCase{"d_type4.txt", 5, 0, {0}, {"Korvane"}, false, false},
        FixtureCase{"e_playmodes.txt", 1, 0, {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 16, 18}, {"Korvane"},
                    false, false},
        FixtureCase{"f_realtime_nosync.txt", 1, 0, {0}, {"Korvane"}, false, false}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
        // Test names may contain letters, digits and underscores, so the extension with its dot is
        // cut off: "d_type1.txt" becomes "d_type1".
        std::string name = info.param.file.substr(0, info.param.file.find('.'));
        return name;
    });

// Hand-checked values of single recorded messages, so the oracle above is
// not the only judge.
TEST(ServerFixtureSpotChecks, KnownValues) {
    const auto a = perception_test::readLines("a_single_type0.txt");
    perception_test::Pipeline pipeline;
    pipeline.perceive(a[0]);
    EXPECT_EQ(pipeline.record.getGlobalTime(), 274.05);
    const auto& objects = pipeline.record.getVisibleObjects();
    // Guards the fixed indices 0 and 2 below. The objects are read before the next message is
    // perceived.
    ASSERT_GE(objects.size(), 3u);
    // (B (pol 1.89 0.01 -58.06)): in front of and well below the camera.
    EXPECT_EQ(objects[2]->getName(), "B");
    // The cosine of the horizontal 0.01 degrees is left out; it differs from 1 by about 1.5e-8,
    // well inside the tolerance. The expected x is close to 1.0 and z close to -1.60.
    EXPECT_NEAR(objects[2]->getPosition().x, 1.89 * std::cos(rad(58.06)), 1e-6);
    // Just the sign is checked, since y is merely about 0.00017 here.
    EXPECT_GT(objects[2]->getPosition().y, 0.0);
    EXPECT_NEAR(objects[2]->getPosition().z, -1.89 * std::sin(rad(58.06)), 1e-6);
    EXPECT_NEAR(objects[2]->getDistance(), 1.89, 1e-6);
    // (F1L (pol 18.66 53.70 -5.24)): to the left (positive y).
    EXPECT_EQ(objects[0]->getName(), "F1L");
    EXPECT_GT(objects[0]->getPosition().y, 0.0);
    // The angle is asked for in degrees again, so it must survive the way through the stored
    // position or angle.
    EXPECT_NEAR(objects[0]->getHorizontalAngleDeg(), 53.70, 1e-9);

    pipeline.perceive(a[2]);  // the message with (unum 1) (team left)
    EXPECT_EQ(pipeline.record.getUniformNumber(), 1);
    EXPECT_EQ(pipeline.record.getPlaySide(), 0);
    EXPECT_EQ(pipeline.record.getTorsoAcceleration().z, 29.42);

    const auto u2 = perception_test::readLines("b_team_say_u2.txt");
    perception_test::Pipeline hearing;
    for (const std::string& line : u2) {
        hearing.perceive(line);
        // Stops right after this message, so that a later one cannot replace the text and
        // direction checked below.
        if (line.find("(hear Korvane 0.00 -153.49 hi20)") != std::string::npos) break;
    }
    const representations::HearData heard = hearing.record.getHearData();
    EXPECT_EQ(heard.getMessage(), "hi20");
    EXPECT_FALSE(heard.isFromSelf());
    EXPECT_NEAR(heard.getDirection(), -2.679, 1e-3);
}

} // namespace
