// World model: play-mode translation with its one-cycle lag, team messages
// (own team only, senders and numbers out of range), the closest-to-ball
// vote, seen players and the sorted lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModelingTestSupport.h"
#include "TeamMessageText.h"
#include "modeling/AgentModel.h"
#include "modeling/WorldModel.h"
#include "representations/HearData.h"

using korvane_lib::math::Pose2D;
using modeling::AgentModel;
using modeling::WorldModel;
using modeling_test::Pipeline;
using representations::OtherPlayer;

namespace {

using team_message_text::hear;
using team_message_text::MessageWriter;
using team_message_text::playerMessage;

struct Opponent {
    int number;
    double x, y;
};

std::string goalieMessage(double x, double y, const std::vector<Opponent>& opponents) {
    MessageWriter m;
    m.unsignedField(1, 4).coordinate(x).coordinate(y).flag(false);
    for (const Opponent& o : opponents) {
        m.unsignedField(o.number, 4).coordinate(o.x).coordinate(o.y);
    }
    return m.text();
}

// One agent's perception, agent model and world model.
struct Agent {
    Pipeline pipeline;
    AgentModel agentModel;
    WorldModel world;
    Pose2D odometry;
    double time = 10.0;

    explicit Agent(int number, const std::string& team = "Korvane") : agentModel(number), world(team) {}

    void cycle(const std::string& message) {
        time += 0.02;
        pipeline.perceive("(time (now " + std::to_string(time) + "))" + message);
        agentModel.update(pipeline.record);
        world.update(pipeline.record, agentModel, odometry);
    }
};

const char* const RAW_NAMES[] = {"BeforeKickOff",    "KickOff_Left",     "KickOff_Right",  "PlayOn",
                                 "KickIn_Left",      "KickIn_Right",     "corner_kick_left", "corner_kick_right",
                                 "goal_kick_left",   "goal_kick_right",  "offside_left",   "offside_right",
                                 "GameOver",         "Goal_Left",        "Goal_Right",     "free_kick_left",
                                 "free_kick_right"};

} // namespace

TEST(WorldModelTest, PlayModeTableForBothSides) {
    const int left[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    const int right[] = {0, 2, 1, 3, 5, 4, 7, 6, 9, 8, 11, 10, 12, 14, 13, 16, 15, 17};
    for (int raw = 0; raw <= 17; ++raw) {
        EXPECT_EQ(left[raw], WorldModel::translatePlayMode(raw, 0)) << raw;
        EXPECT_EQ(right[raw], WorldModel::translatePlayMode(raw, 1)) << raw;
        EXPECT_EQ(right[raw], WorldModel::translatePlayMode(raw, 2)) << raw;
    }
    EXPECT_EQ(17, WorldModel::translatePlayMode(-1, 0));
    EXPECT_EQ(17, WorldModel::translatePlayMode(99, 1));
}

TEST(WorldModelTest, PlayModeFollowsTheServerOneCycleLate) {
    struct Case {
        const char* side;
        int expected[17];
    };
    const Case cases[] = {
        {"left", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"right", {0, 2, 1, 3, 5, 4, 7, 6, 9, 8, 11, 10, 12, 14, 13, 16, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Agent agent(5);
        EXPECT_EQ(17, agent.world.getPlayMode());
        agent.cycle(std::string("(GS (unum 5) (team ") + c.side + ") (t 0.00) (pm BeforeKickOff))");
        EXPECT_EQ(0, agent.world.getPlayMode()); // the default state of the first cycle
        for (int raw = 0; raw <= 16; ++raw) {
            agent.cycle(std::string("(GS (t 1.00) (pm ") + RAW_NAMES[raw] + "))");
            agent.cycle("");
            EXPECT_EQ(c.expected[raw], agent.world.getPlayMode()) << RAW_NAMES[raw];
        }
        // The change shows one cycle after the message that carried it.
        agent.cycle("(GS (t 2.00) (pm PlayOn))");
        EXPECT_EQ(c.expected[16], agent.world.getPlayMode());
        agent.cycle("");
        EXPECT_EQ(3, agent.world.getPlayMode());
        agent.cycle("(GS (t 3.00) (pm NoSuchMode))");
        agent.cycle("");
        EXPECT_EQ(17, agent.world.getPlayMode());
    }
}

TEST(WorldModelTest, SideNotYetKnownReadsLikeRight) {
    Agent agent(5);
    agent.cycle("(GS (t 1.00) (pm KickOff_Left))");
    agent.cycle("(GS (t 1.00) (pm Goal_Right))");
    EXPECT_EQ(representations::PlaySide::UNKNOWN, agent.world.getOurPlaySide());
    EXPECT_EQ(2, agent.world.getPlayMode());
    agent.cycle("");
    EXPECT_EQ(13, agent.world.getPlayMode());
    EXPECT_DOUBLE_EQ(-15.0, agent.world.getOwnGoalPosition().x);
    EXPECT_DOUBLE_EQ(0.0, agent.world.getOwnGoalPosition().y);
    EXPECT_DOUBLE_EQ(0.8, agent.world.getOwnGoalPosition().z);
    EXPECT_DOUBLE_EQ(15.0, agent.world.getTheirGoalPosition().x);
}

TEST(WorldModelTest, InitialState) {
    WorldModel world("Korvane");
    EXPECT_TRUE(world.getTeammates().empty());
    EXPECT_TRUE(world.getOpponentsFromBall().empty());
    EXPECT_EQ(1, world.getOpponentToTalk());
    EXPECT_EQ(0, world.getGameSituation());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), world.getSynchronizedRoleAssignmentVector());
    // Lists that are too short answer a far, irrelevant placeholder.
    OtherPlayer* missing = world.getOpponentClosestFromBall();
    ASSERT_NE(nullptr, missing);
    EXPECT_FALSE(missing->isRelevant());
    EXPECT_DOUBLE_EQ(100.0, missing->getPosition().translation.x);
    EXPECT_FALSE(world.getOpponent(1)->isRelevant());
    EXPECT_FALSE(world.getTeammate(0)->isRelevant());
    EXPECT_FALSE(world.getOpponent(-5)->isRelevant());
}

TEST(WorldModelTest, OpponentToTalkRotation) {
    WorldModel world("Korvane");
    const int expected[] = {5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 1, 5};
    for (int next : expected) {
        world.newOpponentToTalk();
        EXPECT_EQ(next, world.getOpponentToTalk());
    }
}

TEST(WorldModelTest, HeardTeammatesBallAndVote) {
    Agent agent(5);
    agent.cycle(hear(5.0, playerMessage(3, -4.5, 2.0, false, 6.5, -1.5, 3)));
    ASSERT_EQ(1u, agent.world.getTeammates().size());
    OtherPlayer* mate = agent.world.getTeammates()[0];
    EXPECT_EQ(3, mate->getId());
    EXPECT_NEAR(-4.5, mate->getPosition().translation.x, 1e-9);
    EXPECT_NEAR(2.0, mate->getPosition().translation.y, 1e-9);
    EXPECT_DOUBLE_EQ(5.0, mate->getLastHeardTime());
    // The ball has never been seen and is older than 2 s: the heard one counts.
    EXPECT_NEAR(6.5, agent.world.getBall().getPosition().translation.x, 1e-9);
    EXPECT_NEAR(-1.5, agent.world.getBall().getPosition().translation.y, 1e-9);
    EXPECT_TRUE(agent.world.getBall().isRelevant());
    // One vote, for 3; the slots of players not heard count for nobody.
    EXPECT_FALSE(agent.world.selfIsClosestToBall());

    // A team-mate heard fallen is not relevant.
    agent.cycle(hear(5.5, playerMessage(3, -4.5, 2.0, true, 6.5, -1.5, 3)));
    EXPECT_TRUE(agent.world.getTeammates().empty());
}

TEST(WorldModelTest, OwnEchoIsNeverATeammate) {
    Agent agent(5);
    agent.cycle(hear(5.0, playerMessage(5, 1.0, 1.0, false, 0.0, 0.0, 5), true));
    EXPECT_TRUE(agent.world.getTeammates().empty());
    EXPECT_TRUE(agent.world.getTeammatesFromBall().empty());
    // A message naming the agent's number from someone else is not it either.
    agent.cycle(hear(5.2, playerMessage(5, 1.0, 1.0, false, 0.0, 0.0, 5)));
    EXPECT_TRUE(agent.world.getTeammates().empty());
}

TEST(WorldModelTest, MessagesOfAnotherTeamNameAreIgnored) {
    // The agent plays under another name: Korvane messages reach the
    // percept record but the world model uses none of them.
    Agent agent(5, "Visitors");
    for (int sender = 2; sender <= 11; ++sender) {
        agent.cycle(hear(5.0 + sender, playerMessage(sender, 1.0, 2.0, false, 3.0, 4.0, 5, std::vector<int>(11, 7))));
    }
    agent.cycle(hear(20.0, goalieMessage(-14.0, 0.0, {{2, 3.0, 3.0}, {3, 4.0, 4.0}, {4, 5.0, 5.0}, {5, 6.0, 6.0}})));
    EXPECT_TRUE(agent.world.getTeammates().empty());
    EXPECT_TRUE(agent.world.getOpponents().empty());
    EXPECT_FALSE(agent.world.selfIsClosestToBall());
    EXPECT_DOUBLE_EQ(0.0, agent.world.getBall().getLastHeardTime());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), agent.world.getSynchronizedRoleAssignmentVector());
}

TEST(WorldModelTest, SenderNumbersWithoutASlotIndexNothing) {
    Agent agent(5);
    for (int sender : {0, 12, 13, 14, 15}) {
        agent.cycle(hear(5.0 + sender, playerMessage(sender, 1.0, 2.0, false, 3.0, 4.0, 5)));
    }
    EXPECT_TRUE(agent.world.getTeammates().empty());
    EXPECT_FALSE(agent.world.selfIsClosestToBall());
    // Votes outside 1..11 count for nobody.
    agent.cycle(hear(30.0, playerMessage(4, 1.0, 2.0, false, 3.0, 4.0, 15)));
    EXPECT_FALSE(agent.world.selfIsClosestToBall());
}

TEST(WorldModelTest, GoalkeeperReportFillsHeardOpponents) {
    Agent agent(5);
    agent.cycle(hear(5.0, goalieMessage(-14.0, 0.5, {{2, 3.5, -3.0}, {0, 4.0, 4.0}, {14, 5.0, 5.0}, {9, -6.0, 6.0}})));
    // Numbers 0 and 14 have no slot; 2 and 9 are taken.
    ASSERT_EQ(2u, agent.world.getOpponents().size());
    EXPECT_EQ(2, agent.world.getOpponents()[0]->getId());
    EXPECT_NEAR(3.5, agent.world.getOpponents()[0]->getPosition().translation.x, 1e-9);
    EXPECT_EQ(9, agent.world.getOpponents()[1]->getId());
    EXPECT_NEAR(6.0, agent.world.getOpponents()[1]->getPosition().translation.y, 1e-9);
    // The goalkeeper himself is a heard team-mate; his message holds no ball.
    ASSERT_EQ(1u, agent.world.getTeammates().size());
    EXPECT_TRUE(agent.world.getTeammates()[0]->isGoalie());
    EXPECT_DOUBLE_EQ(0.0, agent.world.getBall().getLastHeardTime());
    // Sorted by distance to the own goal (-15, 0).
    ASSERT_EQ(2u, agent.world.getOpponentsFromOurGoal().size());
    EXPECT_EQ(9, agent.world.getOpponentsFromOurGoal()[0].second->getId());
}

TEST(WorldModelTest, ClosestToBallVote) {
    struct Case {
        const char* name;
        std::vector<int> votes; // of senders 2, 3, ... in turn
        bool selfClosest;       // the agent is number 4
    };
    const Case cases[] = {
        // Slots of players never heard count for nobody: 4 and 7 tie, the
        // lower number wins.
        {"4 4 7 7", {4, 4, 7, 7}, true},
        {"4 7 7", {4, 7, 7}, false},
        // Votes outside 1..11 count for nobody.
        {"4 4 7 7 then nobody", {4, 4, 7, 7, 0, 0, 0, 0, 0, 15}, true},
        {"one vote for 11", {11}, false},
        // The goalkeeper's vote is not taken: two votes for 4 beat one for 5.
        {"5 4 4", {5, 4, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Agent agent(4);
        for (std::size_t i = 0; i < c.votes.size(); ++i) {
            const int sender = 2 + static_cast<int>(i);
            agent.cycle(hear(5.0 + i, playerMessage(sender, 0.0, 0.0, false, 0.0, 0.0, c.votes[i])));
        }
        agent.cycle(hear(20.0, playerMessage(1, -14.0, 0.0, false, 0.0, 0.0, 5)));
        EXPECT_EQ(c.selfClosest, agent.world.selfIsClosestToBall());
        EXPECT_EQ(!c.selfClosest, agent.world.teammateIsClosestToBall());
    }
}

TEST(WorldModelTest, SeenPlayersWithIdsOutsideTheTeamAreSkipped) {
    Agent agent(5);
    const std::string parts = "(head (pol 3 0 0)) (rfoot (pol 3 0 -10)) (lfoot (pol 3 1 -10))";
    agent.cycle("(See (P (team Korvane) (id 0) " + parts + ") (P (team Rivals) (id 14) " + parts +
                ") (P (team Rivals) (id 7) " + parts + ") (P (team Korvane) (id 12) " + parts + "))");
    ASSERT_EQ(1u, agent.world.getOpponents().size());
    EXPECT_EQ(7, agent.world.getOpponents()[0]->getId());
    EXPECT_FALSE(agent.world.getOpponents()[0]->isFallen());
    EXPECT_TRUE(agent.world.getTeammates().empty());
    EXPECT_EQ(0, agent.world.getVisibleObjectsCounter()); // players are not counted
}

TEST(WorldModelTest, BallSeenWhereThePolarValueSays) {
    Agent agent(5);
    // Standing straight, the camera is 0.54 m above the root; a ball 2 m
    // away straight ahead and 15 degrees down lies 2 cos 15 ahead.
    agent.cycle("(See (B (pol 2.0 0 -15)))");
    const double pi = modeling_test::PI;
    EXPECT_NEAR(2.0 * std::cos(15.0 * pi / 180.0), agent.world.getBall().getLocalPosition().translation.x, 1e-3);
    EXPECT_NEAR(0.0, agent.world.getBall().getLocalPosition().translation.y, 1e-3);
    EXPECT_TRUE(agent.world.getBall().isRelevant());
    EXPECT_DOUBLE_EQ(agent.time, agent.world.getBall().getLastSeenTime());
    EXPECT_EQ(1, agent.world.getVisibleObjectsCounter());
}

TEST(WorldModelTest, SortFunctionOrders) {
    OtherPlayer a;
    WorldModel::PlayerDistance near(1.0, &a);
    WorldModel::PlayerDistance far(2.0, &a);
    EXPECT_EQ(-1, WorldModel::sortFunction(&near, &far));
    EXPECT_EQ(1, WorldModel::sortFunction(&far, &near));
    EXPECT_EQ(0, WorldModel::sortFunction(&near, &near));
}

TEST(WorldModelTest, TeammatesFromBallPenalties) {
    struct Case {
        const char* name;
        double ballX, ballY;
        Pose2D self;
        std::vector<double> expected; // ascending penalised distances of team-mates 1 and 3
    };
    const double goalieAt0 = std::sqrt(14.0 * 14.0 + 0.25);
    const double goalieAt2 = std::sqrt(14.0 * 14.0 + 4.0);
    const Case cases[] = {
        // Ball in the middle of the field, in line with the goal: the
        // goalkeeper gets +1000; |y| <= 1.05, mate 3 ahead of the ball: +1.
        {"ball (0, 0.5)", 0.0, 0.5, Pose2D(0, 0, -5), {std::sqrt(1.0 + 0.25) + 1.0, goalieAt0 + 1000.0}},
        // Ball in the goalkeeper's box: no +1000; both ahead of the ball: +1.
        {"ball (-14.6, 0.3)", -14.6, 0.3, Pose2D(0, 0, -5),
         {std::sqrt(0.36 + 0.09) + 1.0, std::sqrt(15.6 * 15.6 + 0.49) + 1.0}},
        // Ball beside the goal area: the goalkeeper gets +1000.
        {"ball (0, 2)", 0.0, 2.0, Pose2D(0, 0, -5), {std::sqrt(1.0 + 1.0), goalieAt2 + 1000.0}},
        // Opponent corner (15, 10) nearer to the agent than to the ball: everyone +1.
        {"ball (10, 5)", 10.0, 5.0, Pose2D(0, 13, 8),
         {std::sqrt(81.0 + 16.0) + 1.0, std::sqrt(24.0 * 24.0 + 25.0) + 1000.0 + 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Agent agent(5);
        agent.world.resetLocalizer(c.self, Pose2D(0.0001, 0.0001, 0.0001));
        agent.cycle(hear(5.0, goalieMessage(-14.0, 0.0, {})));
        agent.cycle(hear(5.5, playerMessage(3, 1.0, 1.0, false, c.ballX, c.ballY, 3)));
        ASSERT_EQ(2u, agent.world.getTeammatesFromBall().size());
        EXPECT_NEAR(c.expected[0], agent.world.getTeammatesFromBall()[0].first, 1e-6);
        EXPECT_NEAR(c.expected[1], agent.world.getTeammatesFromBall()[1].first, 1e-6);
    }
}

TEST(WorldModelTest, SingleTeammateGetsNoPenalty) {
    Agent agent(5);
    agent.cycle(hear(5.0, goalieMessage(-14.0, 0.0, {})));
    ASSERT_EQ(1u, agent.world.getTeammatesFromBall().size());
    // Plain distance from (-14, 0), even though the ball is beside the goal area.
    const Pose2D ball = agent.world.getBall().getPosition();
    EXPECT_NEAR(std::hypot(-14.0 - ball.translation.x, ball.translation.y),
                agent.world.getTeammatesFromBall()[0].first, 1e-9);
}

TEST(WorldModelTest, ArbitraryHeardTextsIndexNothingOutOfRange) {
    // Texts of every length up to a full message, from any sender number,
    // either layout; run under the address sanitizer this catches any
    // unchecked index taken from a heard field.
    Agent agent(7);
    unsigned state = 12345u;
    for (int i = 0; i < 600; ++i) {
        std::string text;
        const int length = 1 + i % 24;
        for (int k = 0; k < length; ++k) {
            state = state * 1103515245u + 12345u;
            text += representations::HearData::ALPHABET[(state >> 16) % 64];
        }
        agent.cycle(hear(4.0 + i * 0.1, text, i % 5 == 0));
        EXPECT_LE(agent.world.getTeammates().size(), 10u);
        EXPECT_LE(agent.world.getOpponents().size(), 11u);
        for (OtherPlayer* player : agent.world.getOpponents()) {
            EXPECT_GE(player->getId(), 1);
            EXPECT_LE(player->getId(), 11);
        }
        const std::vector<int> synchronized = agent.world.getSynchronizedRoleAssignmentVector();
        EXPECT_EQ(11u, synchronized.size());
    }
}

// The goalkeeper's ordinary message (the player layout, 17 characters) is
// heard by a team-mate and by the goalkeeper itself as its echo: it tells
// where the goalkeeper is and makes no opponents; only the goalie layout
// (19 characters) reports opponents.
TEST(WorldModelTest, GoalkeepersOrdinaryMessageMakesNoOpponents) {
    const std::string ordinary = playerMessage(1, -14.5, 0.3, false, 8.9, -2.1, 4);
    ASSERT_EQ(17u, ordinary.size());
    struct Case {
        int hearer;
        bool echo;
    };
    for (const Case& c : {Case{5, false}, Case{1, true}}) {
        SCOPED_TRACE(c.hearer);
        Agent agent(c.hearer);
        for (int i = 0; i < 30; ++i) {
            agent.cycle(hear(5.0, ordinary, c.echo));
        }
        EXPECT_TRUE(agent.world.getOpponents().empty());
        if (!c.echo) {
            ASSERT_EQ(1u, agent.world.getTeammates().size());
            EXPECT_EQ(1, agent.world.getTeammates()[0]->getId());
            EXPECT_NEAR(-14.5, agent.world.getTeammates()[0]->getPosition().translation.x, 1e-9);
            EXPECT_NEAR(0.3, agent.world.getTeammates()[0]->getPosition().translation.y, 1e-9);
        }
        // A later goalie-layout message reports its four opponents to a
        // team-mate; the goalkeeper itself holds them already.
        agent.cycle(hear(6.0, goalieMessage(-14.5, 0.3, {{5, 3.5, -2.5}, {6, 5.0, 1.0}, {7, -1.5, 0.0}, {8, 10.7, -7.2}}),
                         c.echo));
        EXPECT_EQ(c.echo ? 0u : 4u, agent.world.getOpponents().size());
    }
}

// The goalkeeper's report of an opponent stands for a while after the time
// its message carries, then no longer: the last heard message, handed over
// again in every cycle until the next, does not renew it. The goalkeeper's
// own report, heard back, is never taken, so that an opponent it no longer
// sees is not reported on from its own report for ever.
TEST(WorldModelTest, HeardOpponentsAgeOut) {
    const std::string report = goalieMessage(-14.5, 0.3, {{5, 3.5, -2.5}, {6, 5.0, 1.0}, {7, -1.5, 0.0}, {8, 10.7, -7.2}});
    const auto gameTime = [](double t) { return "(GS (t " + std::to_string(t) + ") (pm PlayOn))"; };
    struct Case {
        double gameTime;
        std::size_t opponents;
    };
    Agent agent(5);
    agent.cycle(gameTime(20.0) + hear(20.0, report));
    ASSERT_EQ(4u, agent.world.getOpponents().size());
    for (const Case& c : {Case{21.0, 4}, Case{22.9, 4}, Case{23.1, 0}, Case{40.0, 0}}) {
        agent.cycle(gameTime(c.gameTime));
        EXPECT_EQ(c.opponents, agent.world.getOpponents().size()) << c.gameTime;
    }
    // A new report brings them back.
    agent.cycle(gameTime(41.0) + hear(41.0, report));
    EXPECT_EQ(4u, agent.world.getOpponents().size());

    // Agent 1 hears only its own reports.
    Agent goalkeeper(1);
    for (int i = 0; i < 5; ++i) {
        goalkeeper.cycle(gameTime(20.0 + i) + hear(20.0 + i, report, true));
        EXPECT_TRUE(goalkeeper.world.getOpponents().empty());
    }
}

// Vision comes every third cycle: a player seen in the last vision cycle is
// still there in the cycles between; one that a vision cycle no longer shows
// is what was heard of him (here nothing), and his tracker, told of every
// unseen cycle, gives him up after two seconds and starts afresh at the
// next sighting.
TEST(WorldModelTest, PlayersSeenInTheLastVisionCycleStayUntilTheNext) {
    Agent agent(5);
    const std::string parts = "(head (pol 3 0 0)) (rlowerarm (pol 3 1 -8)) (llowerarm (pol 3 -1 -8))";
    const std::string seen = "(See (P (team Korvane) (id 3) " + parts + ") (P (team Rivals) (id 7) " + parts + "))";
    const std::string nothingSeen = "(See (F1L (pol 30 80 -2)))";
    for (int round = 0; round < 4; ++round) {
        agent.cycle(seen);
        for (int between = 0; between < 2; ++between) {
            agent.cycle("");
            ASSERT_EQ(1u, agent.world.getOpponents().size()) << round << " " << between;
            ASSERT_EQ(1u, agent.world.getTeammates().size()) << round << " " << between;
            EXPECT_NEAR(3.0, agent.world.getOpponents()[0]->getLocalPosition().translation.x, 0.05);
        }
    }
    agent.cycle(nothingSeen);
    EXPECT_TRUE(agent.world.getOpponents().empty());
    EXPECT_TRUE(agent.world.getTeammates().empty());
    for (int i = 0; i < 110; ++i) {
        agent.cycle(i % 3 == 0 ? nothingSeen : "");
        EXPECT_TRUE(agent.world.getOpponents().empty());
    }
    // Seen again 0.4 m farther: a fresh track at the new place, not a blend
    // with the old estimate.
    agent.cycle("(See (P (team Rivals) (id 7) (head (pol 3.4 0 0)) (rlowerarm (pol 3.4 1 -8)) (llowerarm (pol 3.4 -1 -8))))");
    ASSERT_EQ(1u, agent.world.getOpponents().size());
    const double x = agent.world.getOpponents()[0]->getLocalPosition().translation.x;
    agent.cycle("");
    EXPECT_NEAR(x, agent.world.getOpponents()[0]->getLocalPosition().translation.x, 1e-6);
    agent.cycle("(See (P (team Rivals) (id 7) (head (pol 3 0 0)) (rlowerarm (pol 3 1 -8)) (llowerarm (pol 3 -1 -8))))");
    EXPECT_GT(std::fabs(agent.world.getOpponents()[0]->getLocalPosition().translation.x - x), 0.05);
}

// A lost ball stays where it was last seen, not at the agent's feet, and the
// agent does not count itself closest to it.
TEST(WorldModelTest, LostBallKeepsItsPlaceAndNobodyIsCloseToIt) {
    Agent agent(5);
    agent.cycle("(See (B (pol 2 0 -12)))");
    EXPECT_TRUE(agent.world.getBall().isRelevant());
    EXPECT_TRUE(agent.world.selfIsClosestToBallPerceived());
    const Pose2D seenAt = agent.world.getBall().getPosition();
    for (int i = 0; i < 105; ++i) {
        agent.cycle("");
    }
    EXPECT_FALSE(agent.world.getBall().isRelevant());
    const Pose2D self = agent.world.getSelf().getPosition();
    const Pose2D lost = agent.world.getBall().getPosition();
    // Within the drift of a localiser that sees no landmarks for 2 s (its
    // draws come from the process's one engine, so the drift depends on the
    // tests that ran before); the agent's feet are 2 m away.
    EXPECT_NEAR(seenAt.translation.x, lost.translation.x, 0.25);
    EXPECT_NEAR(seenAt.translation.y, lost.translation.y, 0.25);
    EXPECT_GT(std::hypot(lost.translation.x - self.translation.x, lost.translation.y - self.translation.y), 1.5);
    EXPECT_FALSE(agent.world.selfIsClosestToBallPerceived());
}

// An agent alone on the field: nothing heard, or only its own echo. It plays
// a ball it sees; a lost ball is nobody's.
TEST(WorldModelTest, LoneAgentPlaysTheBallItSees) {
    Agent agent(9);
    agent.cycle("");
    EXPECT_FALSE(agent.world.selfIsClosestToBall()); // no ball seen yet
    agent.cycle("(See (B (pol 3 0 -10)))");
    EXPECT_TRUE(agent.world.selfIsClosestToBall());
    // Its own echo votes for itself.
    agent.cycle(hear(5.0, playerMessage(9, 0.0, 0.0, false, 3.0, 0.0, 9), true) + "(See (B (pol 3 0 -10)))");
    EXPECT_TRUE(agent.world.selfIsClosestToBall());
    // A team-mate's message naming another player outvotes nothing: one each,
    // the lower number wins.
    agent.cycle(hear(5.4, playerMessage(10, 0.0, 0.0, false, 3.0, 0.0, 10)) + "(See (B (pol 3 0 -10)))");
    EXPECT_TRUE(agent.world.selfIsClosestToBall());
    agent.cycle(hear(5.8, playerMessage(6, 0.0, 0.0, false, 3.0, 0.0, 10)) + "(See (B (pol 3 0 -10)))");
    EXPECT_FALSE(agent.world.selfIsClosestToBall());

    // Alone again, the ball lost: its echo claims nothing, and it does not
    // play a ball it no longer sees.
    Agent lost(9);
    lost.cycle("(See (B (pol 3 0 -10)))");
    EXPECT_TRUE(lost.world.selfIsClosestToBall());
    for (int i = 0; i < 105; ++i) {
        lost.cycle("");
    }
    lost.cycle(hear(5.0, playerMessage(9, 0.0, 0.0, false, 3.0, 0.0, 0), true));
    EXPECT_FALSE(lost.world.getBall().isRelevant());
    EXPECT_FALSE(lost.world.selfIsClosestToBall());
}

// After the own kick-off the taker (10) must not touch the ball again before
// another player has: it is nobody's choice for the ball for a while, and its
// own claims and the others' votes for it count for nothing; a new stop of
// play, or the end of the wait, ends that. A kick-off nobody touched ends in
// the server's drop ball, after which anyone may play.
TEST(WorldModelTest, KickOffTakerLeavesTheBallToTheOthers) {
    const std::string ballAhead = "(See (B (pol 0.5 0 -40)))";
    struct Case {
        const char* name;
        const char* after; // the play mode that follows the kick-off's play on
        double wait;       // seconds of it
        bool takerPlaysAgain;
    };
    const Case cases[] = {
        {"play on, within the wait", "PlayOn", 5.0, false},
        {"play on, wait over", "PlayOn", WorldModel::KICK_OFF_TAKER_WAIT + 1.0, true},
        {"kick-in, then play on", "KickIn_Left", 0.1, true},
        {"nobody took it: drop ball", "PlayOn", 5.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The taker stands at the ball and names itself closest; team-mate
        // 11, 3 m away and seeing the ball too, hears it.
        Agent taker(10);
        Agent mate(11);
        mate.world.resetLocalizer(Pose2D(M_PI / 2.0, 0.0, -3.0), Pose2D(0.0001, 0.0001, 0.0001));
        const std::string takerSays = playerMessage(10, 0.0, 0.0, false, 0.0, 0.0, 10);
        const std::string ballFromMate = "(See (B (pol 3 0 -10)))";
        taker.cycle("(GS (unum 10) (team left) (t 0.00) (pm KickOff_Left))" + ballAhead);
        taker.cycle("(GS (t 0.02) (pm KickOff_Left))" + hear(5.0, takerSays, true) + ballAhead);
        mate.cycle("(GS (unum 11) (team left) (t 0.00) (pm KickOff_Left))" + ballFromMate);
        mate.cycle("(GS (t 0.02) (pm KickOff_Left))" + hear(5.0, takerSays) + ballFromMate);
        EXPECT_TRUE(taker.world.selfIsClosestToBall());
        EXPECT_FALSE(mate.world.selfIsClosestToBall());
        EXPECT_EQ(0, taker.world.getPlayerKeptOffBall());

        const bool dropBall = std::string(c.name).find("drop ball") != std::string::npos;
        if (dropBall) {
            // The server's wait for a touch runs out.
            for (int i = 0; i < static_cast<int>(WorldModel::KICK_OFF_DROP_BALL_TIME / 0.02); ++i) {
                taker.cycle("(GS (t 0.5) (pm KickOff_Left))" + ballAhead);
                mate.cycle("(GS (t 0.5) (pm KickOff_Left))" + ballFromMate);
            }
        }
        // The kick-off is taken: play on.
        for (int i = 0; i < 3; ++i) {
            taker.cycle("(GS (t 0.1) (pm PlayOn))" + ballAhead);
            mate.cycle("(GS (t 0.1) (pm PlayOn))" + ballFromMate);
        }
        if (dropBall) {
            EXPECT_EQ(0, taker.world.getPlayerKeptOffBall());
            EXPECT_EQ(0, mate.world.getPlayerKeptOffBall());
            EXPECT_TRUE(taker.world.selfIsClosestToBall());
            continue;
        }
        EXPECT_EQ(WorldModel::KICK_OFF_TAKER, taker.world.getPlayerKeptOffBall());
        EXPECT_FALSE(taker.world.selfIsClosestToBallPerceived());
        EXPECT_FALSE(taker.world.selfIsClosestToBall());
        // The team-mate, farther from the ball, is the nearest one that may
        // play it; the vote for the taker counts for nothing.
        EXPECT_EQ(WorldModel::KICK_OFF_TAKER, mate.world.getPlayerKeptOffBall());
        EXPECT_TRUE(mate.world.selfIsClosestToBallPerceived());
        EXPECT_TRUE(mate.world.selfIsClosestToBall());

        const int cycles = static_cast<int>(c.wait / 0.02);
        for (int i = 0; i < cycles; ++i) {
            taker.cycle(std::string("(GS (t 1.0) (pm ") + c.after + "))" + ballAhead);
        }
        taker.cycle("(GS (t 30.0) (pm PlayOn))" + ballAhead);
        taker.cycle("(GS (t 30.0) (pm PlayOn))" + ballAhead);
        EXPECT_EQ(c.takerPlaysAgain, taker.world.getPlayerKeptOffBall() == 0);
        EXPECT_EQ(c.takerPlaysAgain, taker.world.selfIsClosestToBallPerceived());
        EXPECT_EQ(c.takerPlaysAgain, taker.world.selfIsClosestToBall());
    }
}

// Number 10 takes the own kick-off once the agent knows it is on the team. A
// team without it (a lone agent, a team of fewer players) leaves the kick-off to the player agreed closest to the ball, so
// nobody stands waiting for the server to drop the ball; after the kick-off
// that player, not number 10, leaves the ball to the others.
TEST(WorldModelTest, KickOffTakenByTheClosestWhenNumberTenIsMissing) {
    const std::string kickOff = "(GS (unum 9) (team left) (t 0.00) (pm KickOff_Left))";
    const std::string ballAhead = "(See (B (pol 3 0 -10)))";
    const std::string tenSays = playerMessage(10, -0.5, 0.0, false, 0.0, 0.0, 10);
    struct Case {
        const char* name;
        bool hearTen;
        int taker;
    };
    const Case cases[] = {
        {"alone", false, 9},
        {"number 10 heard", true, WorldModel::KICK_OFF_TAKER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Agent agent(9);
        agent.cycle(kickOff + ballAhead);
        if (c.hearTen) {
            agent.cycle("(GS (t 0.00) (pm KickOff_Left))" + hear(5.0, tenSays) + ballAhead);
        }
        for (int i = 0; i < 50; ++i) {
            agent.cycle("(GS (t 0.00) (pm KickOff_Left))" + ballAhead);
        }
        EXPECT_EQ(c.taker, agent.world.getKickOffTaker());

        for (int i = 0; i < 3; ++i) {
            agent.cycle("(GS (t 0.1) (pm PlayOn))" + ballAhead);
        }
        EXPECT_EQ(c.taker, agent.world.getPlayerKeptOffBall());
        EXPECT_EQ(c.taker != 9, agent.world.selfIsClosestToBallPerceived());
    }
    // Number 10 itself always takes it.
    Agent ten(10);
    ten.cycle("(GS (unum 10) (team left) (t 0.00) (pm KickOff_Left))");
    EXPECT_EQ(WorldModel::KICK_OFF_TAKER, ten.world.getKickOffTaker());
}
