// The percept record: lasting and per-message values, the "GS" first-time
// and side rules, the hear filter, foot data and visible-object ownership.
#include <gtest/gtest.h>

#include "PerceptionTestSupport.h"
#include "perception/HingeJointPerceptor.h"
#include "perception/VisibleBall.h"
#include "representations/NaoJoints.h"

using namespace perception;
using perception_test::Pipeline;
using perception_test::PI;
using representations::NaoJoints;

namespace {

// Angles are in degrees here and read back in radians. The numbers differ between the two feet and
// among the three times (10.5, 5.00 and 4.00), so a value that lands in the wrong field shows up
// in the checks.
const std::string FULL_MESSAGE =
    "(time (now 10.5))(GS (unum 3) (team right) (sl 1) (sr 2) (t 5.00) (pm PlayOn))"
    "(GYR (n torso) (rt 90 0 -45))(ACC (n torso) (a 0.1 0.2 9.81))"
    "(hear Korvane 4.00 -90 abc)(AgentState (temp 40) (battery 90))"
    "(HJ (n hj1) (ax 90))(HJ (n llj4) (ax -45))"
    "(See (B (pol 2 0 0)) (F1L (pol 3 90 0)))"
    "(FRP (n lf) (c 0.1 0.2 0.3) (f 1 2 3))(FRP (n rf) (c 0.4 0.5 0.6) (f 4 5 6))";

} // namespace

TEST(AgentPerceptionTest, InitialRecord) {
    AgentPerception record;
    EXPECT_EQ(record.getUniformNumber(), 0);
    // Sides read 0 for left, 1 for right and 2 as long as none is known.
    EXPECT_EQ(record.getPlaySide(), 2);
    EXPECT_EQ(record.getPlayMode(), 0);
    EXPECT_EQ(record.getGameState().getPlayMode(), 0);
    EXPECT_FALSE(record.receivedVisionUpdate());
    EXPECT_TRUE(record.getVisibleObjects().empty());
    EXPECT_EQ(record.getHearData().getTeam(), "unknown");
    EXPECT_EQ(record.getGlobalTime(), 0.0);
}

TEST(AgentPerceptionTest, FullMessageFillsTheRecord) {
    Pipeline pipeline;
    pipeline.perceive(FULL_MESSAGE);
    // A reference, so the checks read the pipeline's own record and not a snapshot of it.
    AgentPerception& record = pipeline.record;
    EXPECT_EQ(record.getGlobalTime(), 10.5);
    EXPECT_EQ(record.getUniformNumber(), 3);
    EXPECT_EQ(record.getPlaySide(), 1);
    EXPECT_EQ(record.getGameState().getPlayMode(), 3);
    EXPECT_EQ(record.getGameState().getScoreRight(), 2);
    // The record's own play mode is a separate value from the one in its game state: PlayOn has
    // just set that one to 3, while this one stays 0.
    EXPECT_EQ(record.getPlayMode(), 0);
    EXPECT_DOUBLE_EQ(record.getTorsoAngularVelocities().x, PI / 2);
    EXPECT_DOUBLE_EQ(record.getTorsoAngularVelocities().z, -PI / 4);
    EXPECT_EQ(record.getTorsoAcceleration().z, 9.81);
    EXPECT_EQ(record.getTemperature(), 40.0);
    EXPECT_EQ(record.getBatteryPercentage(), 90.0);
    // The joint is found by the name in the message: hj1 is the neck yaw, so 90 degrees reads PI /
    // 2, and llj4 is the left knee, so -45 degrees reads -PI / 4. A joint the message leaves out,
    // such as the right knee, reads 0.
    EXPECT_DOUBLE_EQ(record.getNaoJoints().getValue(NaoJoints::NECK_YAW), PI / 2);
    EXPECT_DOUBLE_EQ(record.getNaoJoints().getValue(NaoJoints::LEFT_KNEE_PITCH), -PI / 4);
    EXPECT_EQ(record.getNaoJoints().getValue(NaoJoints::RIGHT_KNEE_PITCH), 0.0);
    EXPECT_EQ(record.getLeftFootForceResistanceData().getForce().z, 3.0);
    EXPECT_EQ(record.getRightFootForceResistanceData().getOriginCoordinates().x, 0.4);
    const representations::HearData heard = record.getHearData();
    EXPECT_EQ(heard.getTeam(), "Korvane");
    EXPECT_EQ(heard.getTime(), 4.0);
    // The direction field was a number, not the word "self", so the message counts as coming from
    // another player and the -90 degrees are kept as its direction.
    EXPECT_FALSE(heard.isFromSelf());
    EXPECT_DOUBLE_EQ(heard.getDirection(), -PI / 2);
    EXPECT_EQ(heard.getMessage(), "abc");
    EXPECT_TRUE(record.receivedVisionUpdate());
    ASSERT_EQ(record.getVisibleObjects().size(), 2u);
    // Objects stand in message order, the ball at 0 and the flag at 1. The flag's polar value is
    // distance 3 at 90 degrees to the left, which gives x = 3 cos 90 = 0 and y = 3 sin 90 = 3.
    EXPECT_NEAR(record.getVisibleObjects()[1]->getPosition().y, 3.0, 1e-12);
}

TEST(AgentPerceptionTest, LastingAndPerMessageValues) {
    Pipeline pipeline;
    pipeline.perceive(FULL_MESSAGE);
    pipeline.perceive("(time (now 10.52))");
    AgentPerception& record = pipeline.record;
    EXPECT_EQ(record.getGlobalTime(), 10.52);
    // Rebuilt by every message.
    for (int joint = 0; joint < 22; ++joint) {
        // The neck yaw and the left knee were not 0 after the first message, so this fails if old
        // angles are carried over. Code that needs a joint angle must take it from the message
        // that reported it.
        EXPECT_EQ(record.getNaoJoints().getValue(static_cast<NaoJoints::HINGE_JOINTS>(joint)), 0.0);
    }
    EXPECT_TRUE(record.getVisibleObjects().empty());
    EXPECT_FALSE(record.receivedVisionUpdate());
    // Kept until reported again.
    EXPECT_EQ(record.getUniformNumber(), 3);
    EXPECT_EQ(record.getPlaySide(), 1);
    EXPECT_EQ(record.getGameState().getPlayMode(), 3);
    EXPECT_EQ(record.getTorsoAcceleration().z, 9.81);
    EXPECT_EQ(record.getLeftFootForceResistanceData().getForce().z, 3.0);
    EXPECT_EQ(record.getRightFootForceResistanceData().getForce().z, 6.0);
    // The heard text is still there although the second message had no hear expression. Its
    // presence alone therefore does not mean that something new was heard.
    EXPECT_EQ(record.getHearData().getMessage(), "abc");
    EXPECT_EQ(record.getBatteryPercentage(), 90.0);

    // Without a time expression the clock keeps its last value and does not fall back to 0.
    pipeline.perceive("");
    EXPECT_EQ(record.getGlobalTime(), 10.52);
    EXPECT_EQ(record.getHearData().getMessage(), "abc");
}

TEST(AgentPerceptionTest, GameStateFirstTimeAndSide) {
    Pipeline pipeline;
    pipeline.perceive("(GS (unum 7) (team left) (t 0) (pm BeforeKickOff))");
    EXPECT_EQ(pipeline.record.getUniformNumber(), 7);
    EXPECT_EQ(pipeline.record.getPlaySide(), 0);
    // With neither "unum" nor "team" in the expression, the number and side learned earlier stand,
    // while mode and game time are still updated.
    pipeline.perceive("(GS (sl 0) (sr 0) (t 1.5) (pm KickOff_Left))");
    EXPECT_EQ(pipeline.record.getUniformNumber(), 7);
    EXPECT_EQ(pipeline.record.getPlaySide(), 0);
    EXPECT_EQ(pipeline.record.getGameState().getPlayMode(), 1);
    EXPECT_EQ(pipeline.record.getGameState().getGameTime(), 1.5);
    // "unum" without "team": the side becomes unknown again.
    pipeline.perceive("(GS (unum 8) (t 2) (pm Unheard_Of))");
    EXPECT_EQ(pipeline.record.getUniformNumber(), 8);
    EXPECT_EQ(pipeline.record.getPlaySide(), 2);
    // A play mode name that is not in the table reads 17.
    EXPECT_EQ(pipeline.record.getGameState().getPlayMode(), 17);
}

TEST(AgentPerceptionTest, HearFilterIsTheFixedTeamName) {
    Pipeline pipeline;
    pipeline.perceive("(hear Korvane 1.00 self first)");
    // The name must match as a whole and in case: one entry differs only in its first letter, one
    // is another team, and one merely begins with the accepted name.
    const std::vector<std::string> ignored = {
        "(hear korvane 2.00 self lower)", "(hear Rival 2.00 30 other)",
        "(hear Korvane2 2.00 self longer)"};
    for (const std::string& message : ignored) {
        pipeline.perceive(message);
        EXPECT_EQ(pipeline.record.getHearData().getMessage(), "first") << message;
        // The Rival message came from direction 30, so this would turn false if only its sender
        // were taken over.
        EXPECT_TRUE(pipeline.record.getHearData().isFromSelf());
    }
    // Of two accepted messages the later one wins.
    pipeline.perceive("(hear Korvane 3.00 10 second)(hear Rival 3.00 20 x)(hear Korvane 3.00 self third)");
    EXPECT_EQ(pipeline.record.getHearData().getMessage(), "third");
}

TEST(AgentPerceptionTest, FootSensorsByExactName) {
    Pipeline pipeline;
    pipeline.perceive("(FRP (n lf) (c 0 0 0) (f 0 0 1))(FRP (n lf) (c 0 0 0) (f 0 0 2))"
                      "(FRP (n lf1) (c 0 0 0) (f 0 0 9))(FRP (n LF) (c 0 0 0) (f 0 0 9))");
    // The second "lf" replaces the first, so the force is 2. The 9 of "lf1" and "LF" must reach
    // neither foot.
    EXPECT_EQ(pipeline.record.getLeftFootForceResistanceData().getForce().z, 2.0);
    EXPECT_EQ(pipeline.record.getRightFootForceResistanceData().getForce().z, 0.0);
}

TEST(AgentPerceptionTest, KeywordsAreExactButTrimmed) {
    Pipeline pipeline;
    pipeline.perceive("( time (now 3.5))(Time (now 9))(TIME (now 9))");
    EXPECT_EQ(pipeline.record.getGlobalTime(), 3.5);
    // Only the first expression yields a perceptor; "Time" and "TIME" are dropped, otherwise the
    // clock would read 9.
    EXPECT_EQ(pipeline.factory.getPerceptors().size(), 1u);
}

TEST(AgentPerceptionTest, JointsReportedTwiceKeepTheLaterAngle) {
    Pipeline pipeline;
    // Unlike keywords and foot names, joint names ignore case: "LLJ4" overwrites the 10 degrees of
    // "llj4" with 20. Spaces around a name are trimmed, and "llj7" leaves the knee alone.
    pipeline.perceive("(HJ (n llj4) (ax 10))(HJ (n LLJ4) (ax 20))(HJ (n llj7) (ax 30))"
                      "(HJ (n  rlj4 ) (ax 40))");
    const NaoJoints& joints = pipeline.record.getNaoJoints();
    EXPECT_DOUBLE_EQ(joints.getValue(NaoJoints::LEFT_KNEE_PITCH), perception_test::rad(20));
    EXPECT_DOUBLE_EQ(joints.getValue(NaoJoints::RIGHT_KNEE_PITCH), perception_test::rad(40));
}

TEST(AgentPerceptionTest, JointVectorFromHingeJointPercepts) {
    perception_test::ParsedMessage message("(HJ (n raj1) (ax 90))(HJ (n bogus) (ax 10))");
    // The joint vector is built straight from percepts here, without a pipeline; the unknown name
    // "bogus" is passed over.
    std::vector<HingeJointPerceptor> percepts = {HingeJointPerceptor(message.node(0)),
                                                 HingeJointPerceptor(message.node(1))};
    NaoJoints joints(percepts);
    EXPECT_DOUBLE_EQ(joints.getValue(NaoJoints::RIGHT_SHOULDER_PITCH), PI / 2);
    joints.setValue(NaoJoints::NECK_PITCH, 1.0);
    std::vector<HingeJointPerceptor> none;
    // Assigning an empty list clears the whole vector, both the angle that came from a percept and
    // the one set by hand.
    joints.assign(none);
    EXPECT_EQ(joints.getValue(NaoJoints::NECK_PITCH), 0.0);
    EXPECT_EQ(joints.getValue(NaoJoints::RIGHT_SHOULDER_PITCH), 0.0);
}

TEST(AgentPerceptionTest, SecondVisionExpressionReplacesTheFirst) {
    // Run under the sanitizers: the objects of the first "See" must be freed.
    Pipeline pipeline;
    pipeline.perceive("(See (B (pol 1 0 0)) (F1L (pol 1 0 0)))(See (B (pol 3 0 0)))");
    // One object, not three: the second expression's list takes the place of the first and is not
    // appended to it, and the ball left is the one at distance 3.
    ASSERT_EQ(pipeline.record.getVisibleObjects().size(), 1u);
    EXPECT_NEAR(pipeline.record.getVisibleObjects()[0]->getPosition().x, 3.0, 1e-12);
    EXPECT_TRUE(pipeline.record.receivedVisionUpdate());
}
