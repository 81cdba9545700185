// Recorded server traffic through perception and the modeling stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ModelingTestSupport.h"
#include "communication/Communication.h"
#include "communication/ServerSocket.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"
#include "perception/VisibleObject.h"

using modeling::Modeling;
using modeling::WorldModel;

namespace {

// Plays one fixture through the receive, perceive and model stages, with only the motion control
// replaced by a fake. A step() call handles one message, and count tells a test how many steps the
// fixture holds. Estimates and the lagged play mode carry over from step to step, so each fixture
// needs a fresh Replay stepped from its first message.
struct Replay {
    communication::Communication communication;
    perception::Perception perception;
    modeling_test::FakeControl control;
    Modeling modeling;
    std::size_t count;

    // The fixture is read twice, once for the lines given to the socket and once for their number,
    // since the first list is not kept here.
    Replay(const std::string& fixture, int number)
        : communication(new test_support::RecordedSocket(modeling_test::readLines(fixture))), perception(),
          control(), modeling(number, "Korvane"), count(modeling_test::readLines(fixture).size()) {}

    // The order matters: perceive() works on the message just received and model() on the
    // perception just updated. Swapping two calls would add a cycle of delay and break the
    // one-message lag that the play mode check counts on.
    void step() {
        communication.receiveMessage();
        perception.perceive(communication);
        modeling.model(perception, control);
    }
};

const char* const FIXTURES[] = {"a_single_type0.txt", "b_team_say_u1.txt", "b_team_say_u2.txt",
                                "c_opponent_left.txt", "c_opponent_right.txt", "d_type1.txt", "d_type2.txt",
                                "d_type3.txt", "d_type4.txt", "e_playmodes.txt", "f_realtime_nosync.txt"};
// g_monitor_first3.txt holds monitor traffic, not agent messages.

} // namespace

TEST(ModelingReplayTest, EveryRecordingRunsWithTimeAdvancingAndTheLaggedPlayMode) {
    for (const char* fixture : FIXTURES) {
        SCOPED_TRACE(fixture);
        Replay replay(fixture, 2);
        // A small constant walk, turning 0.001 rad and moving 0.002 m forward per cycle, so the
        // odometry path runs with nonzero input throughout.
        replay.control.odometry = korvane_lib::math::Pose2D(0.001, 0.002, 0.0);
        double lastTime = -1.0;
        // Raw mode 0 and side 2 are what the first step is compared with, as no earlier message
        // exists then.
        int lastRaw = 0;
        int lastSide = 2;
        for (std::size_t i = 0; i < replay.count; ++i) {
            replay.step();
            perception::AgentPerception& record = replay.perception.getAgentPerception();
            WorldModel& world = replay.modeling.getWorldModel();
            // Equal times are accepted, so two messages may share a time stamp; only a step
            // backwards fails. The start value of -1 lets the first message pass even at time 0.
            EXPECT_GE(record.getGlobalTime(), lastTime);
            lastTime = record.getGlobalTime();
            // The world model shows the mode of the message before this one. The comparison
            // therefore comes before lastRaw and lastSide are overwritten: at step 5 the world
            // must hold the translation of what step 4 perceived.
            EXPECT_EQ(WorldModel::translatePlayMode(lastRaw, lastSide), world.getPlayMode());
            lastRaw = record.getGameState().getPlayMode();
            lastSide = record.getPlaySide();
            const korvane_lib::math::Pose2D self = world.getSelf().getPosition();
            EXPECT_TRUE(std::isfinite(self.translation.x) && std::isfinite(self.translation.y) &&
                        std::isfinite(self.psi));
            // A team has eleven players, and the agent itself is not among its teammates, hence
            // ten here and eleven opponents.
            EXPECT_LE(world.getTeammates().size(), 10u);
            EXPECT_LE(world.getOpponents().size(), 11u);
        }
        // Fails if no time was ever read, which the non-decreasing check alone would let through
        // with a constant 0.
        EXPECT_GT(lastTime, 0.0);
    }
}

TEST(ModelingReplayTest, PlayModesOfTheRecordingTranslate) {
    Replay replay("e_playmodes.txt", 2);
    // The set keeps distinct translated modes, so a mode that lasts many messages counts once.
    // Because of the lag, the raw mode of the last message never gets into it.
    std::set<int> seen;
    for (std::size_t i = 0; i < replay.count; ++i) {
        replay.step();
        seen.insert(replay.modeling.getWorldModel().getPlayMode());
    }
    EXPECT_GE(seen.size(), 3u);
    EXPECT_TRUE(seen.count(3)); // play on
}

TEST(ModelingReplayTest, BallIsSeenWhereThePolarValueSays) {
    // First message of a single agent: all joints at zero, so the camera
    // frame is only lifted above the root.
    Replay replay("a_single_type0.txt", 2);
    replay.step();
    const double pi = modeling_test::PI;
    // Distance in metres and the two angles in radians. The ground distance is 1.89 * cos(-58.06
    // deg), about 1.000 m, and the sideways part about 0.0002 m, so the ball lies almost straight
    // ahead.
    const double d = 1.89, h = 0.01 * pi / 180.0, v = -58.06 * pi / 180.0;
    representations::Ball& ball = replay.modeling.getWorldModel().getBall();
    EXPECT_TRUE(ball.isRelevant());
    EXPECT_NEAR(d * std::cos(v) * std::cos(h), ball.getLocalPosition().translation.x, 2e-3);
    EXPECT_NEAR(d * std::cos(v) * std::sin(h), ball.getLocalPosition().translation.y, 2e-3);
    EXPECT_GT(replay.modeling.getWorldModel().getVisibleObjectsCounter(), 3);
}

// The ball lies still in every recording, also while the robot falls from
// its spawn place, is beamed and (e_) the server restarts play: its
// estimated speed, in the agent's frame and on the field, stays small.
TEST(ModelingReplayTest, StillBallIsEstimatedStill) {
    for (const char* fixture : FIXTURES) {
        SCOPED_TRACE(fixture);
        Replay replay(fixture, 2);
        // The peak over the whole recording is kept and checked once, so a failure reports the
        // worst speed and its message instead of one error per step.
        double largest = 0.0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < replay.count; ++i) {
            replay.step();
            representations::Ball& ball = replay.modeling.getWorldModel().getBall();
            const double local = std::hypot(ball.getLocalVelocity().translation.x, ball.getLocalVelocity().translation.y);
            const double field = std::hypot(ball.getVelocity().translation.x, ball.getVelocity().translation.y);
            // The larger of the two speeds counts, so an error in only one frame is still caught.
            // The strict comparison keeps the first message that reached the peak.
            if (std::max(local, field) > largest) {
                largest = std::max(local, field);
                at = i + 1;
            }
        }
        EXPECT_LT(largest, 0.5) << "at message " << at;
    }
}

namespace {

// The same pipeline as Replay, but fed with lines written in the test, so that a single value can
// be followed through two cycles. It keeps no count; the test calls step() once per line.
struct TwoMessages {
    communication::Communication communication;
    perception::Perception perception;
    modeling_test::FakeControl control;
    Modeling modeling;

    explicit TwoMessages(std::vector<std::string> lines)
        : communication(new test_support::RecordedSocket(std::move(lines))), perception(), control(), modeling(6, "Korvane") {}

    void step() {
        communication.receiveMessage();
        perception.perceive(communication);
        modeling.model(perception, control);
    }
};

} // namespace

TEST(ModelingDriverTest, AgentModelFirstThenWorldWithTheControlOdometry) {
    // A ball 1 m straight ahead at camera height; then a cycle without
    // vision in which the walk reports a 4 cm step forward.
    TwoMessages stage({"(time (now 1.00))(See (B (pol 1.14018 0 -28.3)))", "(time (now 1.02))"});
    stage.step();
    EXPECT_EQ(6, stage.modeling.getAgentModel().getAgentNumber());
    // Addresses are compared, not contents: the agent model must refer to the very record that
    // perception fills, not to a copy of it.
    EXPECT_EQ(&stage.perception.getAgentPerception(), stage.modeling.getAgentModel().getAgentPerception());
    // Taken as a plain number now, because the second step changes the ball estimate.
    const double before = stage.modeling.getWorldModel().getBall().getLocalPosition().translation.x;
    EXPECT_NEAR(1.0, before, 5e-3);
    // Set between the steps, so the walk affects only the second cycle. That message has no ball
    // in it, so the expected move from about 1.00 to 0.96 m can come only from the odometry.
    stage.control.odometry = korvane_lib::math::Pose2D(0.0, 0.04, 0.0);
    stage.step();
    EXPECT_NEAR(before - 0.04, stage.modeling.getWorldModel().getBall().getLocalPosition().translation.x, 5e-3);
}
