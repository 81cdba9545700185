// Numbers in server messages that the server itself never writes: words
// that are not finite, and value words that are missing altogether.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PerceptionTestSupport.h"
#include "perception/VisibleObject.h"
#include "representations/NaoJoints.h"

namespace {

using korvane_lib::math::Vector3;

// Both NaN and the infinities fail isfinite, so one bad component is enough for false.
bool finite(const Vector3<double>& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Everything the record keeps of a message is finite.
void expectFiniteRecord(perception::AgentPerception& record, const std::string& message) {
    // The callers run in loops, so the trace is what tells which message a failure belongs to.
    SCOPED_TRACE(message);
    EXPECT_TRUE(std::isfinite(record.getGlobalTime()));
    EXPECT_TRUE(std::isfinite(record.getGameState().getGameTime()));
    EXPECT_TRUE(std::isfinite(record.getTemperature()));
    EXPECT_TRUE(std::isfinite(record.getBatteryPercentage()));
    EXPECT_TRUE(finite(record.getTorsoAcceleration()));
    EXPECT_TRUE(finite(record.getTorsoAngularVelocities()));
    EXPECT_TRUE(finite(record.getLeftFootForceResistanceData().getForce()));
    EXPECT_TRUE(finite(record.getLeftFootForceResistanceData().getOriginCoordinates()));
    EXPECT_TRUE(std::isfinite(record.getHearData().getTime()));
    EXPECT_TRUE(std::isfinite(record.getHearData().getDirection()));
    for (int j = 0; j < 22; ++j) {
        EXPECT_TRUE(std::isfinite(
            record.getNaoJoints().getValue(static_cast<representations::NaoJoints::HINGE_JOINTS>(j))));
    }
    // Positions are computed from distance and angles, so a bad number in any of the three would
    // surface here.
    for (perception::VisibleObject* object : record.getVisibleObjects()) {
        EXPECT_TRUE(finite(object->getPosition()));
    }
}

// Puts each of the 8 words into each of the 13 shapes and gives each of these 104 messages a fresh
// pipeline, so no combination can hide the effect of another.
TEST(NetworkNumbers, NonFiniteWordsDropTheirExpression) {
    // The last two look like ordinary numbers but lie beyond the largest double, about 1.8e308,
    // and turn into infinities when converted.
    const std::vector<std::string> words = {"nan", "-nan", "NaN", "inf", "-inf", "Infinity", "1e309", "-1e400"};
    // Each shape needs exactly one '#', the place where the word goes in. A shape without it would
    // make the replacement below throw.
    const std::vector<std::string> shapes = {
        "(time (now #))",
        "(GS (t #) (pm PlayOn))",
        "(ACC (n torso) (a 0 # 9.81))",
        "(GYR (n torso) (rt # 0 0))",
        "(HJ (n hj1) (ax #))",
        "(FRP (n lf) (c 0 0 #) (f 0 0 10))",
        "(FRP (n lf) (c 0 0 0) (f 0 # 10))",
        "(AgentState (temp #) (battery 100))",
        "(hear Korvane # self ABC)",
        "(hear Korvane 12.0 # ABC)",
        "(See (B (pol # 0 0)))",
        "(See (F1L (pol 1 # 0)))",
        "(See (P (team Korvane) (id 2) (head (pol 1 0 #))))",
    };
    for (const std::string& word : words) {
        for (const std::string& shape : shapes) {
            std::string message = shape;
            message.replace(message.find('#'), 1, word);
            perception_test::Pipeline pipeline;
            // Supplies known finite values for the time and the acceleration, the two that are
            // compared exactly afterwards.
            pipeline.perceive("(time (now 10))(GS (t 1) (pm PlayOn))(ACC (n torso) (a 0 0 9.81))");
            pipeline.perceive(message);
            expectFiniteRecord(pipeline.record, message);
            // What the dropped expression would have replaced stays as it was.
            EXPECT_EQ(pipeline.record.getGlobalTime(), 10.0) << message;
            // For shapes that target another expression, this shows that the bad word has no
            // effect on its neighbours.
            EXPECT_EQ(pipeline.record.getTorsoAcceleration().z, 9.81) << message;
        }
    }
}

TEST(NetworkNumbers, HugeFiniteValuesAreStillRead) {
    perception_test::Pipeline pipeline;
    // 1e308 is just below the limit of a double, and 4.9e-324 is the smallest positive one. The
    // conversion may flag the latter as out of range, but the expression must not be dropped for
    // it, which the x value below shows.
    pipeline.perceive("(time (now 1e308))(ACC (n torso) (a -1e308 0 4.9e-324))");
    EXPECT_EQ(pipeline.record.getGlobalTime(), 1e308);
    EXPECT_EQ(pipeline.record.getTorsoAcceleration().x, -1e308);
}

// A value expression without its word has no text behind it at all; it
// reads as 0 like any word without a number.
TEST(NetworkNumbers, MissingValueWordsReadAsZero) {
    const std::vector<std::string> messages = {
        "(HJ (n hj1) (ax))",
        "(HJ (n hj1) (ax ))",
        "(UJ (n j) (ax1) (ax2))",
        "(AgentState (temp) (battery))",
        "(See (B (pol)))",
    };
    for (const std::string& message : messages) {
        perception_test::Pipeline pipeline;
        // Sets an angle first, so the message without a value is perceived by a record that has
        // already been used.
        pipeline.perceive("(HJ (n hj1) (ax 30))");
        pipeline.perceive(message);
        expectFiniteRecord(pipeline.record, message);
    }
    perception_test::Pipeline pipeline;
    pipeline.perceive("(HJ (n hj1) (ax))");
    // The count tells the two outcomes apart: a joint that was dropped would also read 0, but it
    // would leave no perceptor. An "(ax)" without a word is kept, whereas a joint with no "(ax" at
    // all is dropped.
    EXPECT_EQ(pipeline.factory.getPerceptors().size(), 1u);
    EXPECT_EQ(pipeline.record.getNaoJoints().getValue(representations::NaoJoints::NECK_YAW), 0.0);
}

// Distances beyond anything on the field are damage: the object (or the
// whole player) is dropped, the rest of the view is kept.
TEST(NetworkNumbers, FarAwayObjectsAreDropped) {
    // Pairs a view with the number of objects that must remain of it.
    struct Case {
        const char* see;
        std::size_t objects;
    };
    // A distance of 1000 is still accepted and 1000.5 is not, which in the third view leaves the
    // flag alone. Large negative distances are dropped too. In the fifth view one foot at -3.4e38
    // costs the whole player, head included, and the goal post remains. A line falls when just its
    // second end is too far away.
    const std::vector<Case> cases = {
        {"(See (B (pol 40 10 -5)))", 1},
        {"(See (B (pol 1000 10 -5)))", 1},
        {"(See (B (pol 1000.5 10 -5)) (F1L (pol 5 0 0)))", 1},
        {"(See (B (pol -307478 322 86)))", 0},
        {"(See (P (team Rival) (id 3) (head (pol 5 0 0)) (lfoot (pol -3.4e38 1 2))) (G1L (pol 7 1 1)))", 1},
        {"(See (P (team Rival) (id 3) (head (pol 5 0 0)) (lfoot (pol 5.1 1 2))))", 1},
        {"(See (L (pol 3 0 0) (pol 1e300 5 0)))", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.see);
        perception_test::Pipeline pipeline;
        pipeline.perceive(c.see);
        // Survivors are counted here; the finiteness check after it makes sure that no damaged
        // position is among them.
        EXPECT_EQ(pipeline.record.getVisibleObjects().size(), c.objects);
        expectFiniteRecord(pipeline.record, c.see);
    }
}

} // namespace
