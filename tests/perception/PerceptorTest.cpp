// Decoding of single expressions: name tables, keyword dispatch, the body
// perceptors, the game state and hearing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "korvane_lib/math/MathUtils.h"

#include "PerceptionTestSupport.h"
#include "perception/AccelerometerPerceptor.h"
#include "perception/AgentStatePerceptor.h"
#include "perception/ForceResistancePerceptor.h"
#include "perception/GameStatePerceptor.h"
#include "perception/GlobalTimePerceptor.h"
#include "perception/GyroRatePerceptor.h"
#include "perception/HearPerceptor.h"
#include "perception/HingeJointPerceptor.h"
#include "perception/MalformedExpression.h"
#include "perception/Perceptor.h"
#include "perception/TouchPerceptor.h"
#include "perception/UniversalJointPerceptor.h"

using namespace perception;
using perception_test::ParsedMessage;
using perception_test::PI;
using perception_test::rad;

// Blanks at the ends and letter case do not matter, but the whole name must match: "llj1 x" fails
// although it starts with a joint name. Indexes run on within a limb, so with llj1 at 6, llj4 is 6
// + 3 = 9. A name that matches nothing gives 22, one past rlj6 at 21.
TEST(PerceptorNameTables, HingeJointNamesMapToIndexOrder) {
    struct Case {
        std::string name;
        int index;
    };
    const std::vector<Case> cases = {
        {"hj1", 0},   {" HJ1 ", 0},  {"hj2", 1},   {"laj1", 2},  {"laj4", 5},   {"llj1", 6},
        {"llj6", 11}, {"raj1", 12},  {"raj4", 15}, {"rlj1", 16}, {"RLJ6", 21},  {"\tllj4\n", 9},
        {"hj10", 22}, {"hj", 22},    {"", 22},     {"llj1 x", 22}, {"llj7", 22}, {"rlj7", 22},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Perceptor::getHingeJoint(c.name), c.index) << "name '" << c.name << "'";
    }
}

// Unlike the joint lookup, words after the first are ignored, so "Torso extra" is still 0. Unknown
// and empty names share the result 12.
TEST(PerceptorNameTables, BodyPartsUseTheFirstWord) {
    EXPECT_EQ(Perceptor::getBodyPart("Torso extra"), 0);
    EXPECT_EQ(Perceptor::getBodyPart(" head "), 2);
    EXPECT_EQ(Perceptor::getBodyPart("ANKLE"), 11);
    EXPECT_EQ(Perceptor::getBodyPart("foot"), 12);
    EXPECT_EQ(Perceptor::getBodyPart(""), 12);
}

TEST(PerceptorBase, NameAndTypeFromTheHeadKeyword) {
    ParsedMessage gs("(  GS  (t 0))");  // the node's text keeps blanks around GS
    ASSERT_NE(gs.node().text, "GS");
    const Perceptor fromGs(gs.node());
    EXPECT_EQ(fromGs.getName(), "GS");
    EXPECT_EQ(fromGs.getPerceptorType(), Perceptor::GAME_STATE);

    ParsedMessage hear("(hear Korvane 12.5 self hello)");
    const Perceptor fromHear(hear.node());
    EXPECT_EQ(fromHear.getName(), "hear");
    EXPECT_EQ(fromHear.getPerceptorType(), 6);

    // A default-built perceptor carries the same code, 11, that an unrecognised keyword gets.
    const Perceptor byDefault;
    EXPECT_EQ(byDefault.getName(), "unknown");
    EXPECT_EQ(byDefault.getPerceptorType(), 11);
}

// Keywords are compared with their case: "See" is 7, while "see" falls through to 11, as does the
// empty word.
TEST(PerceptorBase, TypeCodesOfTheKeywords) {
    const std::vector<std::pair<std::string, int>> codes = {
        {"ACC", 0}, {"AgentState", 1}, {"FRP", 2}, {"GS", 3}, {"time", 4}, {"GYR", 5},
        {"hear", 6}, {"See", 7}, {"HJ", 8}, {"TCH", 9}, {"UJ", 10}, {"see", 11}, {"Time", 11},
        {"", 11},
    };
    for (const auto& code : codes) {
        EXPECT_EQ(Perceptor::perceptorTypeOf(code.first), code.second) << code.first;
    }
}

// One message carries eight expressions, and node(0) to node(7) follow their order in the text, so
// inserting one shifts the indexes below.
TEST(BodyPerceptors, UnitsAndNames) {
    ParsedMessage message(
        "(time (now 274.05))(GYR (n torso) (rt 90 -180 0))(ACC (n torso) (a 9.75 -0.5 0))"
        "(HJ (n llj4) (ax 45))(UJ (n ujoint) (ax1 90) (ax2 -12.5))"
        "(TCH n bumper val 1)(FRP (n  lf ) (c 0.1 0.2 0.3) (f 1.5 -2 106.88))"
        "(AgentState (temp 48) (battery 75.5))");

    const GlobalTimePerceptor time(message.node(0));
    EXPECT_DOUBLE_EQ(time.getGlobalTime(), 274.05);
    EXPECT_EQ(time.getName(), "time");

    const GyroRatePerceptor gyro(message.node(1));
    // Rates arrive in degrees and are stored in radians: 90 becomes PI / 2 and -180 becomes -PI.
    EXPECT_DOUBLE_EQ(gyro.getAngularVelocity().x, PI / 2);
    EXPECT_DOUBLE_EQ(gyro.getAngularVelocity().y, -PI);
    EXPECT_DOUBLE_EQ(gyro.getAngularVelocity().z, 0.0);
    EXPECT_EQ(gyro.getName(), "torso");
    // The plain call gives the sensor name from the (n ...) pair; the qualified call reaches the
    // base class, which keeps the head keyword.
    EXPECT_EQ(gyro.Perceptor::getName(), "GYR");

    const AccelerometerPerceptor acc(message.node(2));
    // Accelerations are not converted, so the values can be compared exactly.
    EXPECT_EQ(acc.getAcceleration().x, 9.75);
    EXPECT_EQ(acc.getAcceleration().y, -0.5);
    EXPECT_EQ(acc.getName(), "torso");
    EXPECT_EQ(acc.getPerceptorType(), Perceptor::ACCELEROMETER);

    const HingeJointPerceptor joint(message.node(3));
    EXPECT_EQ(joint.getName(), "llj4");
    EXPECT_DOUBLE_EQ(joint.getAngle(), PI / 4);

    const UniversalJointPerceptor universal(message.node(4));
    EXPECT_EQ(universal.getName(), "ujoint");
    // These two angles stay as sent, in contrast to the hinge joint above, where 45 is turned into
    // PI / 4. Code that mixes both kinds must convert one of them.
    EXPECT_EQ(universal.getAngleAxis1(), 90.0);
    EXPECT_EQ(universal.getAngleAxis2(), -12.5);

    // This expression has no nested pairs; it is read by word position: keyword, "n", name, "val",
    // value.
    const TouchPerceptor touch(message.node(5));
    EXPECT_EQ(touch.getName(), "bumper");
    EXPECT_TRUE(touch.isTouching());

    const ForceResistancePerceptor frp(message.node(6));
    // The message has blanks on both sides of the name, and they must not end up in it.
    EXPECT_EQ(frp.getName(), "lf");
    EXPECT_EQ(frp.getOriginCoordinates().z, 0.3);
    EXPECT_EQ(frp.getForce().x, 1.5);
    EXPECT_EQ(frp.getForce().z, 106.88);
    // The packaged data must carry the same force as the perceptor's own getter.
    representations::ForceResistanceData data = frp.getForceResistanceData();
    EXPECT_EQ(data.getForce().y, -2.0);

    const AgentStatePerceptor state(message.node(7));
    EXPECT_EQ(state.getTemperature(), 48.0);
    EXPECT_EQ(state.getBattery(), 75.5);
}

// The longest numeric start of the text counts and the rest is ignored: "12.5xyz" is 12.5 degrees.
// Text with no number at its start, or no text, gives 0 instead of an error. An extra leading
// blank, as in " -30", does no harm here.
TEST(BodyPerceptors, HingeJointAnglesAreLenient) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"45", PI / 4}, {"abc", 0.0}, {"12.5xyz", rad(12.5)}, {" -30", rad(-30)}, {"", 0.0},
        {"-0.00", 0.0},
    };
    for (const auto& c : cases) {
        ParsedMessage message("(HJ (n hj1) (ax " + c.first + "))");
        EXPECT_DOUBLE_EQ(HingeJointPerceptor(message.node()).getAngle(), c.second) << c.first;
    }
}

// Temperature and battery follow the lenient rule, so "hot" is 0 and "12abc" is 12. Vector
// components and the time must convert in full, or the constructor throws.
TEST(BodyPerceptors, LenientStateAndStrictVectors) {
    ParsedMessage state("(AgentState (temp hot) (battery 12abc))");
    const AgentStatePerceptor agentState(state.node());
    EXPECT_EQ(agentState.getTemperature(), 0.0);
    EXPECT_EQ(agentState.getBattery(), 12.0);

    // Two of these texts fail on a bad last component, the other two on a doubled blank, which is
    // not skipped and so puts an empty word where a number is expected.
    for (const std::string text :
         {"(GYR (n torso) (rt 1  2 3))", "(ACC (n torso) (a 1 2 x))",
          "(FRP (n lf) (c 1 2 3) (f 1 2 3a))", "(time (now  1.5))"}) {
        ParsedMessage message(text);
        // The return value is not used: trimming works on the node's own text, which may start
        // with blanks that would hide the keyword from firstWord.
        Perceptor::trim(message.node().text);
        const std::string head(Perceptor::firstWord(message.node().text));
        // Just the branch matching the keyword builds a perceptor. If none matched, nothing would
        // be thrown and the check would fail, so a mistyped text cannot pass unnoticed.
        EXPECT_THROW(
            {
                if (head == "GYR") GyroRatePerceptor p(message.node());
                if (head == "ACC") AccelerometerPerceptor p(message.node());
                if (head == "FRP") ForceResistancePerceptor p(message.node());
                if (head == "time") GlobalTimePerceptor p(message.node());
            },
            boost::bad_lexical_cast)
            << text;
    }
}

// The value is read as a strict boolean: 0 or 1, with an optional sign. "-0" still means false,
// but "-1" is refused, as is a larger number or a word.
TEST(BodyPerceptors, TouchValues) {
    const std::vector<std::pair<std::string, bool>> accepted = {
        {"1", true}, {"+1", true}, {"0", false}, {"+0", false}, {"-0", false}};
    for (const auto& c : accepted) {
        ParsedMessage message("(TCH n bumper val " + c.first + ")");
        EXPECT_EQ(TouchPerceptor(message.node()).isTouching(), c.second) << c.first;
    }
    for (const std::string value : {"2", "-1", "yes"}) {
        ParsedMessage message("(TCH n bumper val " + value + ")");
        EXPECT_THROW(TouchPerceptor{message.node()}, boost::bad_lexical_cast) << value;
    }
    // Two blanks shift the words: the value word is then "val".
    ParsedMessage shifted("(TCH n  bumper val 1)");
    EXPECT_THROW(TouchPerceptor{shifted.node()}, boost::bad_lexical_cast);
}

// Pairs are found by key and may be missing. Absent keys leave defaults: number 0, side 2, scores
// and time 0, and an empty play mode.
TEST(GameStatePerceptorTest, PairsByKey) {
    ParsedMessage full("(GS (unum 7) (team right) (sl +2) (sr 3) (t 12.34) (pm PlayOn))");
    const GameStatePerceptor gs(full.node());
    EXPECT_TRUE(gs.isFirstTime());
    EXPECT_EQ(gs.getUniformNumber(), 7);
    EXPECT_EQ(gs.getPlaySide(), 1);
    EXPECT_EQ(gs.getScoreLeft(), 2);
    EXPECT_EQ(gs.getScoreRight(), 3);
    EXPECT_DOUBLE_EQ(gs.getGameTime(), 12.34);
    EXPECT_EQ(gs.getPlayMode(), "PlayOn");

    ParsedMessage regular("(GS (sl 0) (sr 0) (t 1.00) (pm Play On) (sl 4))");
    const GameStatePerceptor later(regular.node());
    // Neither unum nor team is present here, which is what separates a regular game state from the
    // first one.
    EXPECT_FALSE(later.isFirstTime());
    EXPECT_EQ(later.getUniformNumber(), 0);
    EXPECT_EQ(later.getPlaySide(), 2);
    EXPECT_EQ(later.getScoreLeft(), 4);  // the last occurrence wins
    // The play mode is all the text after the key, so its inner blank survives.
    EXPECT_EQ(later.getPlayMode(), "Play On");

    ParsedMessage noTeam("(GS (unum 3) (team Left))");
    const GameStatePerceptor unumOnly(noTeam.node());
    EXPECT_TRUE(unumOnly.isFirstTime());
    // "Left" with a capital is not a known side, so the side stays 2, yet the message still counts
    // as the first one.
    EXPECT_EQ(unumOnly.getPlaySide(), 2);

    ParsedMessage empty("(GS)");
    const GameStatePerceptor none(empty.node());
    EXPECT_EQ(none.getPlayMode(), "");
    EXPECT_EQ(none.getGameTime(), 0.0);
    EXPECT_FALSE(none.isFirstTime());

    // Scores are whole numbers, so even a decimal point followed by zero is refused.
    ParsedMessage decimalScore("(GS (sl 2.0))");
    EXPECT_THROW(GameStatePerceptor{decimalScore.node()}, boost::bad_lexical_cast);
}

// Whole numbers (scores, uniform and player numbers) are read in full or
// not at all: plain digits, a sign, the int range and its first value past.
TEST(GameStatePerceptorTest, WholeNumbersReadStrictly) {
    // A leading zero does not change the base: "007" is 7. The smallest int is written as a
    // subtraction because the literal 2147483648 does not fit a 32-bit int.
    const std::vector<std::pair<std::string, int>> read = {
        {"0", 0}, {"7", 7}, {"007", 7}, {"123456789", 123456789}, {"999999999", 999999999},
        {"2147483647", 2147483647}, {"+2", 2}, {"-3", -3}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& entry : read) {
        ParsedMessage message("(GS (sl " + entry.first + "))");
        EXPECT_EQ(GameStatePerceptor(message.node()).getScoreLeft(), entry.second) << entry.first;
    }
    // The last entry produces "(sl )": a key with an empty value is an error, not a skipped pair.
    // "1 2" fails because the value reaches to the closing parenthesis.
    const std::vector<std::string> rejected = {
        "2147483648", "99999999999", "12a", "1 2", "a1", "-", "+", "0x1", "1e3", "",
    };
    for (const std::string& word : rejected) {
        ParsedMessage message("(GS (sl " + word + "))");
        EXPECT_THROW(GameStatePerceptor{message.node()}, boost::bad_lexical_cast) << "[" << word << "]";
    }
}

// The words are taken by position: keyword, team, time, direction, text. The direction is either
// the self marker or an angle in degrees.
TEST(HearPerceptorTest, SelfAndDirection) {
    ParsedMessage own("(hear Korvane 12.5 SELF hi20)");
    const HearPerceptor self(own.node());
    EXPECT_EQ(self.getTeam(), "Korvane");
    EXPECT_DOUBLE_EQ(self.getTime(), 12.5);
    EXPECT_TRUE(self.isFromSelf());
    // The agent's own message has no angle, so the direction stays 0; callers must ask isFromSelf
    // to tell this from a message heard straight ahead.
    EXPECT_EQ(self.getDirection(), 0.0);
    EXPECT_EQ(self.getMessage(), "hi20");
    EXPECT_EQ(self.getHearData().getMessage(), "hi20");

    ParsedMessage other("(hear Rival 0.00 -90 hello extra)");
    const HearPerceptor heard(other.node());
    EXPECT_FALSE(heard.isFromSelf());
    // The heard angle is converted to radians, so -90 becomes -PI / 2.
    EXPECT_DOUBLE_EQ(heard.getDirection(), -PI / 2);
    EXPECT_EQ(heard.getTeam(), "Rival");
    EXPECT_EQ(heard.getMessage(), "hello");  // the sixth word is dropped

    // Only "self" itself, in any case, is the agent's own message.
    for (const char* word : {"self", "Self", "sELF"}) {
        ParsedMessage message(std::string("(hear Korvane 1.0 ") + word + " hi)");
        EXPECT_TRUE(HearPerceptor(message.node()).isFromSelf()) << word;
    }
    // Anything but the marker is read strictly as a number, so near misses throw; "5elf" shows
    // that a leading digit is not enough.
    for (const char* word : {"selfs", "sel", "5elf"}) {
        ParsedMessage message(std::string("(hear Korvane 1.0 ") + word + " hi)");
        EXPECT_THROW(HearPerceptor{message.node()}, boost::bad_lexical_cast) << word;
    }

    ParsedMessage notANumber("(hear Korvane 1.0 left hi)");
    EXPECT_THROW(HearPerceptor{notANumber.node()}, boost::bad_lexical_cast);
    ParsedMessage shifted("(hear  Korvane 1.0 self hi)");
    // The doubled blank moves each later word one place on, so the team name lands where the time
    // is expected and fails to convert.
    EXPECT_THROW(HearPerceptor{shifted.node()}, boost::bad_lexical_cast);
    ParsedMessage noText("(hear Korvane 1.0 self)");
    // With the text missing there are too few words, which is reported as MalformedExpression and
    // not as a failed conversion.
    EXPECT_THROW(HearPerceptor{noText.node()}, MalformedExpression);
}

// Each text lacks a pair or a word its perceptor needs, such as the third rate in "(rt 1 2)". GS
// is left out on purpose of the rule: an empty "(GS)" is accepted, as tested above.
TEST(BodyPerceptors, ShortExpressionsAreRejected) {
    const std::vector<std::string> shortOnes = {
        "(time)", "(GYR (n torso))", "(GYR (n torso) (rt 1 2))", "(ACC (n torso))",
        "(HJ (n hj1))", "(HJ)", "(UJ (n j) (ax1 1))", "(TCH n bumper val)",
        "(FRP (n lf) (c 1 2 3))", "(AgentState (temp 40))", "(hear Korvane)", "(hear)",
    };
    for (const std::string& text : shortOnes) {
        ParsedMessage message(text);
        utils::parser::ParserTreeNode& node = message.node();
        Perceptor::trim(node.text);
        const int type = Perceptor::perceptorTypeOf(Perceptor::firstWord(node.text));
        // The default case throws nothing, so a text whose keyword is not listed in the switch
        // fails the check instead of passing.
        EXPECT_THROW(
            {
                switch (type) {
                case Perceptor::GLOBAL_TIME: GlobalTimePerceptor{node}; break;
                case Perceptor::GYRO_RATE: GyroRatePerceptor{node}; break;
                case Perceptor::ACCELEROMETER: AccelerometerPerceptor{node}; break;
                case Perceptor::HINGE_JOINT: HingeJointPerceptor{node}; break;
                case Perceptor::UNIVERSAL_JOINT: UniversalJointPerceptor{node}; break;
                case Perceptor::TOUCH: TouchPerceptor{node}; break;
                case Perceptor::FORCE_RESISTANCE: ForceResistancePerceptor{node}; break;
                case Perceptor::AGENT_STATE: AgentStatePerceptor{node}; break;
                case Perceptor::HEAR: HearPerceptor{node}; break;
                default: break;
                }
            },
            MalformedExpression)
            << text;
    }
}

// Numbers are read by a quick path for plain decimals; every word must give
// exactly what Boost Lexical Cast (strict fields) and strtod (lenient fields)
// give, bit for bit, or fail where Lexical Cast fails.
TEST(NumberConversion, SameAsLexicalCastAndStrtod) {
    // The list mixes plain decimals, missing digits before or after the point, exponents, long
    // digit strings on both sides of 15 significant digits, special values, and junk. 1e999 is
    // beyond the range of double, and 4.9e-324 lies at its lower end.
    const std::vector<std::string> words = {
        "274.05", "-0.00", "0.00", "+2.5", "5.", ".5", "-.5", "1e3", "1.5E-2", "007.50",
        "123456789012345", "1234567890123456", "0.1234567890123456789", "99999999999999.9",
        "-58.06", "0.01", "-", "+", "", "1.2.3", "nan", "inf", "-infinity", "0x10", "1,5",
        "12abc", "1e999", "4.9e-324",
    };
    for (const std::string& word : words) {
        ParsedMessage time("(time (now " + word + "))");
        double strict = 0.0;
        bool strictFails = false;
        try {
            // The expectation comes from the library at run time, so it follows whatever Boost
            // decides for a word.
            strict = boost::lexical_cast<double>(word);
        } catch (const boost::bad_lexical_cast&) {
            strictFails = true;
        }
        // Words that convert to no finite value are refused whichever way
        // they are read.
        if (strictFails) {
            EXPECT_THROW(GlobalTimePerceptor{time.node()}, boost::bad_lexical_cast) << word;
        } else if (!std::isfinite(strict)) {
            EXPECT_THROW(GlobalTimePerceptor{time.node()}, perception::MalformedExpression) << word;
        } else {
            const double decoded = GlobalTimePerceptor(time.node()).getGlobalTime();
            // Comparing bytes is stricter than ==, which would accept 0.0 for "-0.00" and hide a
            // lost sign.
            EXPECT_EQ(std::memcmp(&decoded, &strict, sizeof(double)), 0) << word;
        }

        ParsedMessage joint("(HJ (n hj1) (ax " + word + "))");
        // strtod stops at the first unusable character, so "1.2.3" gives 1.2 and "-" gives 0. The
        // conversion goes through the library's own function, since another formula could round
        // the last bit differently.
        const double lenient = korvane_lib::math::MathUtils::degreesToRadians(std::strtod(word.c_str(), nullptr));
        // Being lenient does not extend to infinity or NaN: "inf", "nan" and the overflowing
        // "1e999" are refused here too.
        if (!std::isfinite(lenient)) {
            EXPECT_THROW(HingeJointPerceptor{joint.node()}, perception::MalformedExpression) << word;
        } else {
            const double angle = HingeJointPerceptor(joint.node()).getAngle();
            EXPECT_EQ(std::memcmp(&angle, &lenient, sizeof(double)), 0) << word;
        }
    }
}
