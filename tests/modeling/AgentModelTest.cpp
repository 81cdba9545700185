// Support foot, camera transform and fall tests of the agent model, fed
// with percept records decoded from server-format texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ModelingTestSupport.h"
#include "modeling/AgentModel.h"

using korvane_lib::math::Pose3D;
using korvane_lib::math::Vector3;
using modeling::AgentModel;
using modeling_test::Pipeline;

namespace {

std::string forces(double left, double right) {
    return "(FRP (n lf) (c 0 0 0) (f 0 0 " + std::to_string(left) + "))(FRP (n rf) (c 0 0 0) (f 0 0 " +
           std::to_string(right) + "))";
}

double cameraHeight(const std::string& message) {
    Pipeline pipeline;
    pipeline.perceive(message);
    AgentModel model(3);
    model.update(pipeline.record);
    return model.getFromCameraToRootTransform().translation.z;
}

} // namespace

TEST(AgentModelTest, StandingStraightPutsTheCameraAboveTheRoot) {
    for (const std::string& feet : {forces(0, 0), forces(5, 0), forces(0, 5), forces(5, 5)}) {
        SCOPED_TRACE(feet);
        Pipeline pipeline;
        pipeline.perceive("(time (now 1.0))" + feet);
        AgentModel model(3);
        model.update(pipeline.record);
        const Pose3D& camera = model.getFromCameraToRootTransform();
        EXPECT_NEAR(0.0, camera.translation.x, 1e-9);
        EXPECT_NEAR(0.0, camera.translation.y, 1e-9);
        EXPECT_NEAR(0.54, camera.translation.z, 1e-9);
        // The torso's centre sits 0.385 m above the sole.
        EXPECT_NEAR(0.385, camera.translation.z - 0.155, 1e-9);
        EXPECT_EQ(&pipeline.record, model.getAgentPerception());
        EXPECT_EQ(3, model.getAgentNumber());
    }
}

TEST(AgentModelTest, SupportFootChoice) {
    // A bent left knee lifts the left sole: standing on it gives another
    // camera height than standing on the straight right leg (0.54 m).
    const std::string bentLeft = "(HJ (n llj4) (ax -40))(HJ (n llj3) (ax 20))(HJ (n llj5) (ax 20))";
    const std::string bentRight = "(HJ (n rlj4) (ax -40))(HJ (n rlj3) (ax 20))(HJ (n rlj5) (ax 20))";
    const double onLeft = cameraHeight(bentLeft + forces(5, 0));
    EXPECT_GT(std::fabs(onLeft - 0.54), 0.01);

    struct Case {
        std::string message;
        double expected;
    };
    const Case cases[] = {
        {bentLeft + forces(5, 5), onLeft},    // both pressed: the left one
        {bentLeft + forces(0, 5), 0.54},      // only the right one pressed
        {bentLeft + forces(2, 0), 0.54},      // 2 N is no contact: the lower sole, the right
        {bentLeft + forces(0, 0), 0.54},      // neither: the lower sole
        {bentRight + forces(0, 0), 0.54},     // neither: the lower sole, now the left
        {forces(0, 0), 0.54},                 // equal heights: the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_NEAR(c.expected, cameraHeight(c.message), 1e-9);
    }
}

TEST(AgentModelTest, RootFrameFollowsTheTorsoHeading) {
    // Hip yaw-pitch on the support leg turns the torso against the foot.
    Pipeline pipeline;
    pipeline.perceive("(HJ (n llj1) (ax -30))" + forces(5, 0));
    AgentModel model(3);
    model.update(pipeline.record);
    const Vector3<double> forward = model.getFromCameraToRootTransform().rotation.getColumn(0);
    EXPECT_NEAR(0.0, std::atan2(forward.y, forward.x), 0.05);
}

TEST(AgentModelTest, FallDirectionsFromFilteredAcceleration) {
    struct Case {
        std::string acceleration;
        bool front, back, side;
    };
    const Case cases[] = {
        {"0 -9.81 0", true, false, false},
        {"0 9.81 0", false, true, false},
        {"9.81 0 0", false, false, true},
        {"-9.81 0 0", false, false, true},
        {"0 0 9.81", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acceleration);
        Pipeline pipeline;
        AgentModel model(2);
        EXPECT_FALSE(model.hasFallen());
        for (int cycle = 1; cycle <= 11; ++cycle) {
            pipeline.perceive("(ACC (n torso) (a " + c.acceleration + "))");
            model.update(pipeline.record);
            if (cycle == 10) {
                // 9.81 (1 - 0.9^10) = 6.39: not yet.
                EXPECT_FALSE(model.hasFallen());
            }
        }
        EXPECT_EQ(c.front, model.hasFallenFront());
        EXPECT_EQ(c.back, model.hasFallenBack());
        EXPECT_EQ(c.side, model.hasFallenSide());
        EXPECT_EQ(c.front || c.back || c.side, model.hasFallen());
    }
}

TEST(AgentModelTest, FallThresholdOnTheTiltInAnyDirection) {
    struct Case {
        Vector3<double> filtered;
        bool fallen, front, back, side;
    };
    const Case cases[] = {
        {{6.5, 0, 0}, false, false, false, false},          // exactly at the threshold: no fall
        {{0, -6.5, 7.3}, false, false, false, false},
        {{0, 6.5000001, 0}, true, false, true, false},
        {{6.5, -6.5, 0}, true, true, false, false},         // lying diagonally: a fall, on the front
        {{-6.0, 6.0, 5.0}, true, false, true, false},       // tilted 59 degrees diagonally back
        {{-8.0, -3.0, 4.0}, true, false, false, true},      // mostly sideways
        {{0, -5.0, -5.0}, true, true, false, false},        // head down, hips up
        {{0, 0, -9.81}, true, true, false, false},          // upside down
        {{0, 0, -3.0}, false, false, false, false},         // too weak to tell: free fall
        {{0, 0, 9.81}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filtered.x << " " << c.filtered.y << " " << c.filtered.z);
        AgentModel model(2);
        model.getFilteredTorsoAcceleration() = c.filtered;
        EXPECT_EQ(c.fallen, model.hasFallen());
        EXPECT_EQ(c.front, model.hasFallenFront());
        EXPECT_EQ(c.back, model.hasFallenBack());
        EXPECT_EQ(c.side, model.hasFallenSide());
    }
}

TEST(AgentModelTest, FallenUntilTheTorsoIsUprightAgain) {
    Pipeline pipeline;
    AgentModel model(2);
    auto hold = [&](const std::string& acceleration, int cycles) {
        for (int k = 0; k < cycles; ++k) {
            pipeline.perceive("(ACC (n torso) (a " + acceleration + "))");
            model.update(pipeline.record);
        }
    };
    hold("0 -9.81 0", 30);
    ASSERT_TRUE(model.hasFallenFront());
    // Kneeling, torso leaning 40 degrees forward, and the free fall of a lifted
    // robot: not up yet.
    hold("0 -6.3 7.5", 60);
    EXPECT_TRUE(model.hasFallen());
    EXPECT_TRUE(model.hasFallenFront());
    hold("0 0 0", 40);
    EXPECT_TRUE(model.hasFallen());
    hold("0 0 9.81", 40);
    EXPECT_FALSE(model.hasFallen());
    EXPECT_FALSE(model.hasFallenFront() || model.hasFallenBack() || model.hasFallenSide());
    // Leaning 30 degrees while walking is no fall.
    hold("0 -4.9 8.5", 60);
    EXPECT_FALSE(model.hasFallen());
}

TEST(AgentModelTest, RecordedFallOnTheFrontStaysAFallThroughEveryGetUpAttempt) {
    // Server traffic of a type-0 robot that stands, falls on its front at
    // game time 11.5 s and then tries to get up twice without success: the
    // hands push the chest up and the hips rise, so the torso passes head-down
    // poses whose reading has neither a large forward nor a large sideways part.
    Pipeline pipeline;
    AgentModel model(9);
    double firstFallen = -1.0;
    for (const std::string& message : test_support::readLines("h_fall_front_type0.txt")) {
        pipeline.perceive(message);
        model.update(pipeline.record);
        const double time = pipeline.record.getGameState().getGameTime();
        SCOPED_TRACE(time);
        if (time < 11.3) {
            EXPECT_FALSE(model.hasFallen());
            continue;
        }
        if (firstFallen < 0.0 && model.hasFallen()) {
            firstFallen = time;
        }
        if (firstFallen >= 0.0) {
            EXPECT_TRUE(model.hasFallen());
            EXPECT_TRUE(model.hasFallenFront());
        }
    }
    EXPECT_GT(firstFallen, 11.3);
    EXPECT_LT(firstFallen, 11.9);
}

TEST(AgentModelTest, PerceptReadersBeforeTheFirstUpdateReadZero) {
    AgentModel model;
    EXPECT_EQ(-1, model.getAgentNumber());
    EXPECT_EQ(nullptr, model.getAgentPerception());
    EXPECT_EQ(0.0, model.getTorsoAngularVelocity().x);
    EXPECT_EQ(0.0, model.getTorsoAcceleration().z);
    EXPECT_FALSE(model.leftFootTouchsGround());
    EXPECT_FALSE(model.rightFootTouchsGround());

    Pipeline pipeline;
    pipeline.perceive(forces(3, 1) + "(ACC (n torso) (a 0 0 9.81))");
    model.update(pipeline.record);
    EXPECT_TRUE(model.leftFootTouchsGround());
    EXPECT_FALSE(model.rightFootTouchsGround());
    EXPECT_EQ(9.81, model.getTorsoAcceleration().z);
}
