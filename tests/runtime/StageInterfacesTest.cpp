/*
 * Pins down three separate contracts: which robot type an agent number maps to, what movement and
 * look requests report about themselves, and that the decision-making stage yields nothing when
 * asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/SoccerPlayer.h"
#include "control/KeyframeRequest.h"
#include "control/KickRequest.h"
#include "control/LookRequest.h"
#include "control/WalkRequest.h"
#include "decision_making/DecisionMakingImpl.h"

TEST(SoccerPlayer, RobotTypeFollowsTheAgentNumber) {
    // Pairs of agent number and expected type: 4 and 5 give 4, 7 and 8 give 2, and the other
    // listed numbers give 0, including ones outside 1 to 11 such as -4 and 104.
    const std::vector<std::pair<int, int>> cases = {
        {1, 0}, {2, 0}, {3, 0}, {4, 4}, {5, 4}, {6, 0}, {7, 2}, {8, 2},
        {9, 0}, {10, 0}, {11, 0}, {0, 0}, {-4, 0}, {12, 0}, {104, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(agent::SoccerPlayer::getRobotType(c.first)), c.second) << c.first;
}

TEST(MovementRequests, KindsAndFields) {
    // The turn comes first in the constructor, then x and y; three different values make a swapped
    // component fail.
    const korvane_lib::math::Pose2D velocity(0.5, 0.1, -0.2);
    control::WalkRequest normal(velocity);
    // Comparing with plain integers makes renumbering the movement types fail here.
    EXPECT_EQ(normal.getMovementType(), 0);
    EXPECT_EQ(normal.getWalkMode(), 0);
    EXPECT_DOUBLE_EQ(normal.getVelocity().psi, 0.5);
    EXPECT_DOUBLE_EQ(normal.getVelocity().translation.x, 0.1);
    EXPECT_DOUBLE_EQ(normal.getVelocity().translation.y, -0.2);

    control::WalkRequest precise(velocity, control::PRECISE);
    EXPECT_EQ(precise.getMovementType(), 0);
    EXPECT_EQ(precise.getWalkMode(), 1);

    EXPECT_EQ(control::KickRequest().getMovementType(), 1);

    control::KeyframeRequest keyframe("standUpFromBack", true);
    EXPECT_EQ(keyframe.getMovementType(), 2);
    EXPECT_EQ(keyframe.getName(), "standUpFromBack");
    EXPECT_TRUE(keyframe.isInverted());

    // Held through the base, as decision making hands them out.
    std::shared_ptr<control::MovementRequest> request = std::make_shared<control::KeyframeRequest>("kickLeftLeg", false);
    EXPECT_EQ(request->getMovementType(), MovementRequestType::KEYFRAME);

    control::LookRequest look(0.25, -0.5);
    EXPECT_DOUBLE_EQ(look.getPan(), 0.25);
    EXPECT_DOUBLE_EQ(look.getTilt(), -0.5);
}

TEST(DecisionMakingStandIn, MakesNoRequests) {
    decision_making::DecisionMakingImpl decisionMaking;
    // Compiles only while the stage can be assigned from a temporary.
    decisionMaking = decision_making::DecisionMakingImpl();
    decision_making::DecisionMaking& stage = decisionMaking;
    // The second round shows that asking once leaves no request behind for the next cycle.
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_FALSE(stage.getSayMessage());
        EXPECT_FALSE(stage.getLookRequest());
        EXPECT_FALSE(stage.getMovementRequest());
        EXPECT_FALSE(stage.getBeamRequest());
    }
}
