/*
 * Checks the plain value records of the world model and the two landmark name tables through their
 * public getters, setters and lookups. The tests share no objects, so their order does not matter.
 * Poses go through one comparing helper, while the landmark tests run rows of names and codes.
 * Much of what is pinned down is what must not happen, such as a setter changing another field or
 * a near-miss name being accepted.
 */
#include "representations/Ball.h"
#include "representations/FlagType.h"
#include "representations/ForceResistanceData.h"
#include "representations/GoalPostType.h"
#include "representations/OtherPlayer.h"
#include "representations/Self.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector3;
using representations::Ball;
using representations::FlagType;
using representations::ForceResistanceData;
using representations::GoalPostType;
using representations::OtherPlayer;
using representations::Self;

namespace {

// Takes the heading first, then x and y, in the same order as the Pose2D constructor. The checks
// are non-fatal, so one wrong pose reports each part that differs, but the reported line is the
// one in here, not the caller's.
void expectPose(const Pose2D& pose, double psi, double x, double y) {
    EXPECT_DOUBLE_EQ(pose.psi, psi);
    EXPECT_DOUBLE_EQ(pose.translation.x, x);
    EXPECT_DOUBLE_EQ(pose.translation.y, y);
}

} // namespace

TEST(WorldRecordsTest, BallStartsRelevantAtOriginAndAgesFromZero) {
    Ball ball;
    EXPECT_TRUE(ball.isRelevant());
    expectPose(ball.getPosition(), 0, 0, 0);
    expectPose(ball.getLocalPosition(), 0, 0, 0);
    expectPose(ball.getVelocity(), 0, 0, 0);
    expectPose(ball.getLocalVelocity(), 0, 0, 0);
    EXPECT_EQ(ball.getLastHeardTime(), 0.0);
    // With no sighting stored the last seen time counts as 0, so the age is the whole time passed
    // in: 12.5 - 0.
    EXPECT_DOUBLE_EQ(ball.getAge(12.5), 12.5);

    ball.setLastSeenTime(10.0);
    EXPECT_DOUBLE_EQ(ball.getAge(12.5), 2.5);
}

TEST(WorldRecordsTest, BallSettersOnlyStore) {
    Ball ball;
    // Relevance is cleared before the position is set and must still be false afterwards; on an
    // OtherPlayer setPosition would turn it on again. Each pose gets its own numbers, so a setter
    // writing to the wrong one shows up.
    ball.setRelevant(false);
    ball.setPosition(Pose2D(0.1, 1.0, 2.0));
    ball.setLocalPosition(Pose2D(0.2, 3.0, 4.0));
    ball.setVelocity(Pose2D(0.3, 5.0, 6.0));
    ball.setLocalVelocity(Pose2D(0.4, 7.0, 8.0));
    ball.setLastHeardTime(4.5);
    EXPECT_FALSE(ball.isRelevant());
    expectPose(ball.getPosition(), 0.1, 1.0, 2.0);
    expectPose(ball.getLocalPosition(), 0.2, 3.0, 4.0);
    expectPose(ball.getVelocity(), 0.3, 5.0, 6.0);
    expectPose(ball.getLocalVelocity(), 0.4, 7.0, 8.0);
    EXPECT_EQ(ball.getLastHeardTime(), 4.5);

    // getters hand out the stored pose itself
    ball.getPosition().translation.x = -9.0;
    // x was 2.0's neighbour 1.0 before; reading -9.0 through a second call shows that callers can
    // change a ball without its setters.
    EXPECT_DOUBLE_EQ(ball.getPosition().translation.x, -9.0);
}

TEST(WorldRecordsTest, OtherPlayerRelevanceFollowsPosition) {
    OtherPlayer player;
    EXPECT_FALSE(player.isRelevant());
    EXPECT_FALSE(player.isFallen());
    EXPECT_EQ(player.getId(), 0);
    EXPECT_FALSE(player.isGoalie());

    player.setLocalPosition(Pose2D(0, 1, 1));
    player.setVelocity(Pose2D(0, 1, 1));
    player.setLocalVelocity(Pose2D(0, 1, 1));
    EXPECT_FALSE(player.isRelevant());  // only the field position marks it

    player.setPosition(Pose2D(0.5, -3.0, 2.0));
    EXPECT_TRUE(player.isRelevant());
    // Clearing the flag must leave the stored position alone, so the last known place can still be
    // read.
    player.setRelevant(false);
    EXPECT_FALSE(player.isRelevant());
    expectPose(player.getPosition(), 0.5, -3.0, 2.0);

    // The goalie is the player with id 1; neither 0, the id of a new player, nor 2 counts.
    player.setId(1);
    EXPECT_TRUE(player.isGoalie());
    player.setId(2);
    EXPECT_FALSE(player.isGoalie());

    player.setIsFallen(true);
    EXPECT_TRUE(player.isFallen());
    player.setLastSeenTime(7.0);
    player.setLastHeardTime(8.0);
    // Age runs from the time last seen, 9.5 - 7.0 = 2.5. Using the time last heard would give 1.5.
    EXPECT_DOUBLE_EQ(player.getAge(9.5), 2.5);
    EXPECT_EQ(player.getLastHeardTime(), 8.0);
}

// The constructor stores the field position without the relevance change that setPosition brings,
// so a player built this way has to be marked separately. The local pose also stays zero, as it is
// not derived from the field pose.
TEST(WorldRecordsTest, OtherPlayerFromPositionAndVelocityStaysNotRelevant) {
    OtherPlayer player(Pose2D(0.1, 2.0, 3.0), Pose2D(0.2, 0.5, -0.5));
    EXPECT_FALSE(player.isRelevant());
    expectPose(player.getPosition(), 0.1, 2.0, 3.0);
    expectPose(player.getVelocity(), 0.2, 0.5, -0.5);
    expectPose(player.getLocalPosition(), 0, 0, 0);
    EXPECT_EQ(player.getId(), 0);
}

TEST(WorldRecordsTest, SelfAndForceResistanceStoreTheirValues) {
    Self self;
    expectPose(self.getPosition(), 0, 0, 0);
    self.setPosition(Pose2D(1.0, -14.0, 0.5));
    expectPose(self.getPosition(), 1.0, -14.0, 0.5);

    ForceResistanceData none;
    EXPECT_EQ(none.getOriginCoordinates(), Vector3<double>(0, 0, 0));
    EXPECT_EQ(none.getForce(), Vector3<double>(0, 0, 0));

    // Origin first, force second. The vectors have no component in common, so swapped arguments
    // would fail both checks.
    ForceResistanceData foot(Vector3<double>(0.01, -0.02, -0.03), Vector3<double>(1.5, -2.5, 22.75));
    EXPECT_EQ(foot.getOriginCoordinates(), Vector3<double>(0.01, -0.02, -0.03));
    EXPECT_EQ(foot.getForce(), Vector3<double>(1.5, -2.5, 22.75));
}

TEST(WorldRecordsTest, LandmarkNamesToCodes) {
    struct Case {
        std::string name;
        int flag;
        int goalPost;
    };
    // Each name is put to both tables, because a name of one must be unknown to the other: "F1L"
    // is a flag but no goal post, "G1L" the reverse.
    const std::vector<Case> cases = {
        {"F1L", FlagType::F1L, GoalPostType::UNKNOWN},  {"F2L", FlagType::F2L, GoalPostType::UNKNOWN},
        {"F1R", FlagType::F1R, GoalPostType::UNKNOWN},  {"F2R", FlagType::F2R, GoalPostType::UNKNOWN},
        {"G1L", FlagType::UNKNOWN, GoalPostType::G1L},  {"G2L", FlagType::UNKNOWN, GoalPostType::G2L},
        {"G1R", FlagType::UNKNOWN, GoalPostType::G1R},  {"G2R", FlagType::UNKNOWN, GoalPostType::G2R},
        {"f1l", FlagType::UNKNOWN, GoalPostType::UNKNOWN},  // case matters
        {"g2r", FlagType::UNKNOWN, GoalPostType::UNKNOWN},
        {"G2R ", FlagType::UNKNOWN, GoalPostType::UNKNOWN},  // not trimmed
        {" F1L", FlagType::UNKNOWN, GoalPostType::UNKNOWN},
        {"F1", FlagType::UNKNOWN, GoalPostType::UNKNOWN},
        {"F1LX", FlagType::UNKNOWN, GoalPostType::UNKNOWN},
        {"", FlagType::UNKNOWN, GoalPostType::UNKNOWN},
        {"B", FlagType::UNKNOWN, GoalPostType::UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagType::identifyType(c.name), c.flag) << "'" << c.name << "'";
        EXPECT_EQ(GoalPostType::identifyType(c.name), c.goalPost) << "'" << c.name << "'";
    }
    EXPECT_EQ(FlagType::UNKNOWN, 4);
    EXPECT_EQ(GoalPostType::UNKNOWN, 4);
}

TEST(WorldRecordsTest, FlagNamesFromCodes) {
    const std::vector<std::string> names = {"F1L", "F2L", "F1R", "F2R"};
    // Fixes the numbers as well as the names: code 2 must give "F1R" and lead back to 2.
    // Renumbering the flags fails the first check even if names and codes still agree with each
    // other.
    for (int code = 0; code < 4; ++code) {
        const auto type = static_cast<FlagType::FLAG_TYPE>(code);
        EXPECT_EQ(FlagType::getFlagName(type), names[code]);
        EXPECT_EQ(FlagType::identifyType(FlagType::getFlagName(type)), type);
    }
    EXPECT_EQ(FlagType::getFlagName(FlagType::F1R), "F1R");
    // no name for the unknown code nor for any value outside the table
    for (int code : {4, 5, -1, 1000}) {
        EXPECT_EQ(FlagType::getFlagName(static_cast<FlagType::FLAG_TYPE>(code)), "") << code;
    }
}
