// Numbers in server messages that the server itself never writes: value
// words that are missing altogether.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PerceptionTestSupport.h"
#include "perception/VisibleObject.h"
#include "representations/NaoJoints.h"

namespace {

using korvane_lib::math::Vector3;

bool finite(const Vector3<double>& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Everything the record keeps of a message is finite.
void expectFiniteRecord(perception::AgentPerception& record, const std::string& message) {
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
    for (perception::VisibleObject* object : record.getVisibleObjects()) {
        EXPECT_TRUE(finite(object->getPosition()));
    }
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
        pipeline.perceive("(HJ (n hj1) (ax 30))");
        pipeline.perceive(message);
        expectFiniteRecord(pipeline.record, message);
    }
    perception_test::Pipeline pipeline;
    pipeline.perceive("(HJ (n hj1) (ax))");
    EXPECT_EQ(pipeline.factory.getPerceptors().size(), 1u);
    EXPECT_EQ(pipeline.record.getNaoJoints().getValue(representations::NaoJoints::NECK_YAW), 0.0);
}

} // namespace
