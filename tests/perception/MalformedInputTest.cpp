// Server text is network input. Each malformed message is perceived after a
// well-formed one (run under the sanitizers): no crash, no leak, no read past
// the end of an expression, and the lasting values of the record unchanged.
#include <gtest/gtest.h>

#include "PerceptionTestSupport.h"
#include "representations/NaoJoints.h"

using namespace perception;

namespace {

// Gives the compared numbers, side, times, texts and vectors values that differ from those of a
// fresh record, so a reset shows as well as an overwrite. The joint angle and the ball are there
// for the opposite reason: they belong to one message and must be gone after the next.
const std::string BASELINE =
    "(time (now 10.5))(GS (unum 3) (team right) (sl 1) (sr 2) (t 5.00) (pm PlayOn))"
    "(GYR (n torso) (rt 90 0 -45))(ACC (n torso) (a 0.1 0.2 9.81))"
    "(hear Korvane 4.00 -90 abc)(AgentState (temp 40) (battery 90))"
    "(HJ (n hj1) (ax 90))(See (B (pol 2 0 0)))"
    "(FRP (n lf) (c 0.1 0.2 0.3) (f 1 2 3))(FRP (n rf) (c 0.4 0.5 0.6) (f 4 5 6))";

// A copy of values taken at one moment, needed because the record itself is changed in place by
// the next message. It samples the record: the left score, the force of the left foot and the
// origin of the right one stand for their groups.
struct Lasting {
    int uniformNumber, playSide, playMode, scoreLeft;
    double globalTime, gameTime, temperature, battery;
    korvane_lib::math::Vector3<double> gyro, acc, leftForce, rightOrigin;
    std::string heardText;
    double heardTime;

    // The values fill the members by position, so their order must follow the declarations above.
    // Two swapped neighbours of the same type would still compile.
    static Lasting of(AgentPerception& r) {
        return {r.getUniformNumber(), r.getPlaySide(), r.getGameState().getPlayMode(),
                r.getGameState().getScoreLeft(), r.getGlobalTime(), r.getGameState().getGameTime(),
                r.getTemperature(), r.getBatteryPercentage(), r.getTorsoAngularVelocities(),
                r.getTorsoAcceleration(), r.getLeftFootForceResistanceData().getForce(),
                r.getRightFootForceResistanceData().getOriginCoordinates(),
                r.getHearData().getMessage(), r.getHearData().getTime()};
    }
};

// Compares field by field and exactly, so a failure names the value that moved. A new member of
// Lasting needs a line here as well as in its factory function.
void expectSame(const Lasting& a, const Lasting& b) {
    EXPECT_EQ(a.uniformNumber, b.uniformNumber);
    EXPECT_EQ(a.playSide, b.playSide);
    EXPECT_EQ(a.playMode, b.playMode);
    EXPECT_EQ(a.scoreLeft, b.scoreLeft);
    EXPECT_EQ(a.globalTime, b.globalTime);
    EXPECT_EQ(a.gameTime, b.gameTime);
    EXPECT_EQ(a.temperature, b.temperature);
    EXPECT_EQ(a.battery, b.battery);
    EXPECT_EQ(a.gyro, b.gyro);
    EXPECT_EQ(a.acc, b.acc);
    EXPECT_EQ(a.leftForce, b.leftForce);
    EXPECT_EQ(a.rightOrigin, b.rightOrigin);
    EXPECT_EQ(a.heardText, b.heardText);
    EXPECT_EQ(a.heardTime, b.heardTime);
}

// Builds the deeply nested texts of the table; a count of 0 gives an empty string.
std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The two counts are separate because a "See" expression survives the loss of its objects: "(See
// (B))" leaves one perceptor and no visible object.
struct MalformedCase {
    std::string label;
    std::string message;
    std::size_t perceptors;      // decoded expressions that remain
    std::size_t visibleObjects;  // objects that remain
};

// Prints the label rather than the message, which can be 100000 characters long.
std::ostream& operator<<(std::ostream& out, const MalformedCase& c) {
    return out << c.label;
}

class MalformedInputTest : public ::testing::TestWithParam<MalformedCase> {};

// Perceives the baseline, takes a snapshot, perceives the malformed text in the same pipeline and
// expects an identical snapshot. A last, correct message then shows that no broken parsing state
// was left behind.
TEST_P(MalformedInputTest, DroppedWithoutChangingTheRecord) {
    const MalformedCase& c = GetParam();
    perception_test::Pipeline pipeline;
    pipeline.perceive(BASELINE);
    const Lasting before = Lasting::of(pipeline.record);

    pipeline.perceive(c.message);

    expectSame(Lasting::of(pipeline.record), before);
    // The factory holds the expressions of the latest message alone; otherwise those of the
    // baseline would be counted here and the many cases expecting 0 would fail.
    EXPECT_EQ(pipeline.factory.getPerceptors().size(), c.perceptors);
    EXPECT_EQ(pipeline.record.getVisibleObjects().size(), c.visibleObjects);
    // The baseline turned hj1 to 90 degrees. Joint angles are not carried over, and no table entry
    // delivers a complete angle for a known joint, so all 22 are back at 0.
    for (int j = 0; j < 22; ++j) {
        EXPECT_EQ(pipeline.record.getNaoJoints().getValue(
                      static_cast<representations::NaoJoints::HINGE_JOINTS>(j)),
                  0.0);
    }
    // The pipeline goes on with well-formed messages afterwards.
    pipeline.perceive("(time (now 11))(HJ (n hj2) (ax 90))");
    EXPECT_EQ(pipeline.record.getGlobalTime(), 11.0);
    // The name hj2 is the neck pitch, and 90 degrees are half of pi.
    EXPECT_NEAR(pipeline.record.getNaoJoints().getValue(representations::NaoJoints::NECK_PITCH),
                perception_test::PI / 2, 1e-12);
}

// About 7.8e199, which still fits a double but would overflow a float.
const std::string LONG_NUMBER(200, '7');

// Each row gives label, message, remaining perceptors and remaining objects; labels become test
// names and must be unique. In the mixed view the first ball has two numbers, the player a bad id
// and the line one end, so the flag and the second ball remain: 2 objects. Of two visions both
// count as perceptors, yet just the ball of the second is visible: 2 and 1. The number 99999999999
// is rejected because it exceeds a 32-bit int, whose largest value is 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedInputTest,
    ::testing::Values(
        // Truncated expressions.
        MalformedCase{"time_without_child", "(time)", 0, 0},
        MalformedCase{"time_without_value", "(time (now))", 0, 0},
        MalformedCase{"gyro_without_vector", "(GYR (n torso))", 0, 0},
        MalformedCase{"gyro_two_numbers", "(GYR (n torso) (rt 1 2))", 0, 0},
        MalformedCase{"acc_without_children", "(ACC)", 0, 0},
        MalformedCase{"hinge_joint_without_angle", "(HJ (n hj1))", 0, 0},
        MalformedCase{"hinge_joint_empty", "(HJ)", 0, 0},
        MalformedCase{"universal_joint_short", "(UJ (n j) (ax1 1))", 0, 0},
        MalformedCase{"touch_four_words", "(TCH n bumper val)", 0, 0},
        MalformedCase{"frp_without_force", "(FRP (n lf) (c 1 2 3))", 0, 0},
        MalformedCase{"frp_short_force", "(FRP (n rf) (c 1 2 3) (f 1 2))", 0, 0},
        MalformedCase{"agent_state_short", "(AgentState (temp 40))", 0, 0},
        MalformedCase{"hear_without_text", "(hear Korvane 5.00 self)", 0, 0},
        MalformedCase{"hear_without_text_trailing_blank", "(hear Korvane 5.00 self )", 0, 0},
        MalformedCase{"hear_team_only", "(hear Korvane)", 0, 0},
        MalformedCase{"hear_keyword_only", "(hear)", 0, 0},
        MalformedCase{"message_cut_off", "(time (now", 0, 0},
        MalformedCase{"ball_without_polar", "(See (B))", 1, 0},
        MalformedCase{"ball_two_numbers", "(See (B (pol 1 2)))", 1, 0},
        MalformedCase{"ball_polar_without_value", "(See (B (pol)))", 1, 0},
        MalformedCase{"line_without_second_end", "(See (L (pol 1 2 3)))", 1, 0},
        MalformedCase{"line_short_second_end", "(See (L (pol 1 2 3) (pol 1 2)))", 1, 0},
        MalformedCase{"player_part_without_polar", "(See (P (team X) (id 1) (head)))", 1, 0},
        MalformedCase{"player_part_short", "(See (P (team X) (id 1) (head (pol 1 2))))", 1, 0},
        // Non-numbers in strict fields.
        MalformedCase{"time_word", "(time (now abc))", 0, 0},
        MalformedCase{"time_two_blanks", "(time (now  12.5))", 0, 0},
        MalformedCase{"time_out_of_range", "(time (now 1e999))", 0, 0},
        MalformedCase{"gyro_word", "(GYR (n torso) (rt 1 x 3))", 0, 0},
        MalformedCase{"gyro_two_blanks", "(GYR (n torso) (rt 1  2 3))", 0, 0},
        MalformedCase{"acc_trailing_letter", "(ACC (n torso) (a 1 2 3g))", 0, 0},
        MalformedCase{"frp_word", "(FRP (n lf) (c 1 2 3) (f a b c))", 0, 0},
        MalformedCase{"touch_two", "(TCH n bumper val 2)", 0, 0},
        MalformedCase{"gs_time_word", "(GS (unum 9) (team left) (t abc) (pm GameOver))", 0, 0},
        MalformedCase{"gs_decimal_score", "(GS (sl 2.0) (pm GameOver))", 0, 0},
        MalformedCase{"gs_unum_overflow", "(GS (unum 99999999999) (team left))", 0, 0},
        MalformedCase{"gs_empty_unum", "(GS (unum ) (team left))", 0, 0},
        MalformedCase{"hear_time_word", "(hear Korvane soon self hi)", 0, 0},
        MalformedCase{"hear_direction_word", "(hear Korvane 5.00 left hi)", 0, 0},
        MalformedCase{"hear_shifted", "(hear  Korvane 5.00 self hi)", 0, 0},
        MalformedCase{"player_id_word", "(See (P (team X) (id one) (head (pol 1 0 0))))", 1, 0},
        MalformedCase{"player_part_word", "(See (P (team X) (id 1) (head (pol 1 x 0))))", 1, 0},
        MalformedCase{"player_part_two_blanks", "(See (P (id 1) (head (pol 1  0 0))))", 1, 0},
        MalformedCase{"mixed_view_keeps_the_good_objects",
                      "(See (B (pol 1 2)) (F1L (pol 1 0 0)) (P (id zz)) (L (pol 1 1 1)) (B (pol 2 0 0)))",
                      1, 2},
        // Empty texts and unknown keywords.
        MalformedCase{"empty_message", "", 0, 0},
        MalformedCase{"blank_message", "   \n", 0, 0},
        MalformedCase{"empty_expression", "()", 0, 0},
        MalformedCase{"blank_expression", "(  )", 0, 0},
        MalformedCase{"empty_vision", "(See)", 1, 0},
        MalformedCase{"unknown_keyword", "(XYZ (a 1 2 3))(gyr (n torso) (rt 1 2 3))(Hear x 1 self y)",
                      0, 0},
        MalformedCase{"stray_parentheses", ")))(((", 0, 0},
        MalformedCase{"lenient_long_number", "(HJ (n bogus) (ax " + LONG_NUMBER + "))", 1, 0},
        // Duplicated expressions: the later "See" replaces the earlier one.
        MalformedCase{"two_visions", "(See (B (pol 1 0 0)) (F1L (pol 1 0 0)))(See (B (pol 3 0 0)))", 2, 1},
        MalformedCase{"three_visions", "(See (B (pol 1 0 0)))(See (B (pol 1 0 0)))(See)", 3, 0},
        // Deep nesting.
        MalformedCase{"deep_nesting", repeat("(", 100000), 0, 0},
        MalformedCase{"deep_nesting_closed", repeat("(a ", 5000) + repeat(")", 5000), 0, 0},
        MalformedCase{"deep_vision", "(See " + repeat("(B ", 2000) + repeat(")", 2001), 1, 0}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.label; });

// A strict field failing in one expression costs only that expression: the
// rest of the same message is still read.
TEST(MalformedInput, OneBadExpressionKeepsTheRest) {
    // The second message mixes broken and sound expressions, and the checks below follow them in
    // order. The baseline supplies the values that the broken ones must leave standing.
    perception_test::Pipeline pipeline;
    pipeline.perceive(BASELINE);
    pipeline.perceive("(time (now bad))(GYR (n torso) (rt 0 0 180))(GS (t 1) (pm x) (sl 1.5))"
                      "(HJ (n llj4))(HJ (n llj5) (ax 90))(hear Korvane 6.00 self new)");
    EXPECT_EQ(pipeline.record.getGlobalTime(), 10.5);
    // The 180 degrees per second follow directly after the broken time and are still converted, to
    // pi.
    EXPECT_DOUBLE_EQ(pipeline.record.getTorsoAngularVelocities().z, perception_test::PI);
    // The decimal score spoils the whole game state expression, so its play mode and time are not
    // applied either, although both come before the score. Mode 3 is the PlayOn of the baseline.
    EXPECT_EQ(pipeline.record.getGameState().getPlayMode(), 3);
    // A joint without its angle is dropped and reads 0, while the next joint in the same message
    // is read normally.
    EXPECT_EQ(pipeline.record.getNaoJoints().getValue(representations::NaoJoints::LEFT_KNEE_PITCH), 0.0);
    EXPECT_NEAR(pipeline.record.getNaoJoints().getValue(representations::NaoJoints::LEFT_FOOT_PITCH),
                perception_test::PI / 2, 1e-12);
    // This expression comes last, so its text shows that decoding went on to the end of the
    // message.
    EXPECT_EQ(pipeline.record.getHearData().getMessage(), "new");
}

} // namespace
