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

TEST(AgentModelTest, ExactlyAtTheThresholdIsNoFall) {
    AgentModel model(2);
    model.getFilteredTorsoAcceleration() = Vector3<double>(6.5, -6.5, 0);
    EXPECT_FALSE(model.hasFallen());
    model.getFilteredTorsoAcceleration() = Vector3<double>(-6.5, 6.5, 0);
    EXPECT_FALSE(model.hasFallen());
    model.getFilteredTorsoAcceleration() = Vector3<double>(0, 6.5000001, 0);
    EXPECT_TRUE(model.hasFallenBack());
    EXPECT_TRUE(model.hasFallen());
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
