#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BehaviorTestSupport.h"
#include "TeamMessageText.h"
#include "control/WalkRequest.h"
#include "decision_making/behavior/AttackBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/DribbleBall.h"
#include "decision_making/behavior/FollowLine.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"

using behavior_test::asWalk;
using behavior_test::rad;
using behavior_test::TestWorld;
using decision_making::behavior::AttackBehavior;
using decision_making::behavior::BehaviorFactory;
using decision_making::behavior::DribbleBall;
using korvane_lib::math::Vector2;

namespace {

BehaviorFactory& factory() {
    static BehaviorFactory instance;
    return instance;
}

TEST(DribbleBallTest, GetsBehindThenDribblesTowardTheGoal) {
    TestWorld w(7);
    w.cycle(1.0);
    DribbleBall dribble(&factory());
    w.setBall(0.0, 0.0);
    w.setSelf(0.0, -0.15, 0.0);
    dribble.behave(w.modeling);
    EXPECT_EQ(DribbleBall::DRIBBLE, dribble.getState());
    const Vector2<double> f = dribble.getLastDribbleDirection();
    EXPECT_GT(f.x, 0.0);
    EXPECT_NEAR(0.0, f.y, 1e-9);
    EXPECT_EQ(factory().getFollowLine()->getMovementRequest(), dribble.getMovementRequest());

    struct Case {
        double distance;
        double heading;
        int expected;
    };
    const std::vector<Case> cases = {{0.15, 45.0, DribbleBall::DRIBBLE},
                                     {0.15, 65.0, DribbleBall::GET_BEHIND},
                                     {0.6, 0.0, DribbleBall::DRIBBLE},
                                     {DribbleBall::DRIBBLE_REACH + 0.05, 0.0, DribbleBall::GET_BEHIND}};
    for (const Case& c : cases) {
        DribbleBall d(&factory());
        w.setSelf(0.0, -0.15, 0.0);
        d.behave(w.modeling); // into the dribble
        ASSERT_EQ(DribbleBall::DRIBBLE, d.getState());
        w.setSelf(rad(c.heading), -c.distance, 0.0);
        d.behave(w.modeling);
        EXPECT_EQ(c.expected, d.getState()) << c.distance << " " << c.heading;
    }

    // Lined up behind the ball, the agent keeps one behaviour cycle after
    // cycle: within reach it pushes along the line, beyond it walks up
    // behind the ball; it never takes up the dribble in one cycle and drops
    // it in the next.
    for (const double distance : {0.6, DribbleBall::DRIBBLE_REACH + 0.2}) {
        const bool within = distance <= DribbleBall::DRIBBLE_REACH;
        DribbleBall lined(&factory());
        w.setSelf(0.0, -distance, 0.0);
        for (int i = 0; i < 4; ++i) {
            lined.behave(w.modeling);
            EXPECT_EQ(within ? DribbleBall::DRIBBLE : DribbleBall::GET_BEHIND, lined.getState()) << distance << " " << i;
            EXPECT_EQ(within ? factory().getFollowLine()->getMovementRequest()
                             : factory().getCircleBall()->getMovementRequest(),
                      lined.getMovementRequest())
                << distance << " " << i;
        }
    }
}

TEST(DribbleBallTest, ContestedBallIsPushedThroughExceptBesideTheGoal) {
    struct Case {
        Vector2<double> ball;
        bool pushesThrough;
    };
    const std::vector<Case> cases = {{{0.0, 0.0}, true}, {{14.0, 3.0}, false}};
    for (const Case& c : cases) {
        TestWorld w(7);
        w.cycle(1.0);
        DribbleBall dribble(&factory());
        w.setBall(c.ball.x, c.ball.y);
        w.setSelf(2.5, c.ball.x + 1.0, c.ball.y + 1.0); // not behind the ball
        w.addOpponent(4, c.ball.x + 0.3, c.ball.y);
        dribble.behave(w.modeling);
        EXPECT_EQ(DribbleBall::GET_BEHIND, dribble.getState());
        EXPECT_EQ(c.pushesThrough, factory().getFollowLine()->getMovementRequest() == dribble.getMovementRequest())
            << c.ball.x;
        EXPECT_EQ(!c.pushesThrough, factory().getCircleBall()->getMovementRequest() == dribble.getMovementRequest())
            << c.ball.x;
    }
}

// The walk as the field has it: the requested velocity with the turn rate
// cut at 1 rad/s.
void walkTurningAtMost1RadPerSecond(TestWorld& w, const std::shared_ptr<control::MovementRequest>& request) {
    auto* walk = dynamic_cast<control::WalkRequest*>(request.get());
    ASSERT_NE(nullptr, walk);
    walk->getVelocity().psi = std::max(-1.0, std::min(1.0, walk->getVelocity().psi));
    w.walk(request);
}

double ballOffHeading(TestWorld& w, const Vector2<double>& ball) {
    const korvane_lib::math::Pose2D s = w.self();
    return std::fabs(std::remainder(std::atan2(ball.y - s.translation.y, ball.x - s.translation.x) - s.psi, 2.0 * behavior_test::PI));
}

TEST(DribbleBallTest, PushThroughWalksIntoTheBall) {
    // A contested ball off the agent's heading: the agent turns to it and
    // walks into it, along a line from where it stood through the ball.
    struct Case {
        double bearing; // of the ball from the agent, degrees (heading 0)
        double distance;
    };
    const std::vector<Case> cases = {{42.0, 0.25}, {-42.0, 0.25}, {80.0, 0.2}, {30.0, 1.5}, {0.0, 0.3}};
    for (const Case& c : cases) {
        TestWorld w(7);
        w.cycle(1.0);
        const Vector2<double> ball(c.distance * std::cos(rad(c.bearing)), c.distance * std::sin(rad(c.bearing)));
        w.setBall(ball.x, ball.y);
        w.setSelf(0.0, 0.0, 0.0);
        w.addOpponent(4, ball.x + 0.3, ball.y);
        DribbleBall dribble(&factory());
        double firstAligned = -1.0;
        for (int cycle = 0; cycle < 100 && firstAligned < 0.0; ++cycle) {
            dribble.behave(w.modeling);
            ASSERT_TRUE(dribble.isPushingThrough()) << c.bearing << " cycle " << cycle;
            EXPECT_NEAR(rad(c.bearing), dribble.getPushDirection(), 1e-9) << c.bearing << " cycle " << cycle;
            if (ballOffHeading(w, ball) < rad(20.0)) {
                firstAligned = 0.02 * cycle;
            }
            walkTurningAtMost1RadPerSecond(w, dribble.getMovementRequest());
        }
        EXPECT_GE(firstAligned, 0.0) << c.bearing;
        EXPECT_LE(firstAligned, 1.2) << c.bearing;
    }

    // The line is kept while the push lasts, against a ball knocked a little
    // aside; a ball far off it, or a new push, gets a new line.
    TestWorld w(7);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    w.setBall(0.3, 0.0);
    w.addOpponent(4, 0.4, 0.1);
    DribbleBall dribble(&factory());
    dribble.behave(w.modeling);
    EXPECT_NEAR(0.0, dribble.getPushDirection(), 1e-12);
    w.setBall(0.3, 0.1);
    dribble.behave(w.modeling);
    EXPECT_NEAR(0.0, dribble.getPushDirection(), 1e-12);
    w.setBall(0.1, 0.3);
    dribble.behave(w.modeling);
    EXPECT_NEAR(std::atan2(0.3, 0.1), dribble.getPushDirection(), 1e-12);
    // Two seconds later, with the ball a little off that line, a new push.
    w.cycle(3.0);
    w.setSelf(0.0, 0.0, 0.0);
    w.setBall(0.3, 0.2);
    w.addOpponent(4, 0.4, 0.1);
    dribble.behave(w.modeling);
    EXPECT_NEAR(std::atan2(0.2, 0.3), dribble.getPushDirection(), 1e-12);
}

TEST(DribbleBallTest, CirclesBehindTheBallSteppingAsItTurns) {
    // The agent stands around the ball, most often between it and the goal;
    // the walk turns at most 1 rad/s. It goes round the ball and takes up the
    // dribble, and never turns on the spot for more than 0.5 s.
    struct Case {
        double side; // where the agent stands around the ball, degrees from +x
        double heading;
    };
    const std::vector<Case> cases = {{0.0, 180.0},  {10.0, 190.0}, {-30.0, 150.0},
                                     {90.0, -90.0}, {60.0, 0.0},   {90.0, 150.0}}; // the last: the ball 120 degrees left
    for (const Case& c : cases) {
        TestWorld w(7);
        w.cycle(1.0);
        w.setBall(0.0, 0.0);
        w.setSelf(rad(c.heading), 0.25 * std::cos(rad(c.side)), 0.25 * std::sin(rad(c.side)));
        DribbleBall dribble(&factory());
        double still = 0.0;
        double longestStill = 0.0;
        int cycle = 0;
        for (; cycle < 1000 && dribble.getState() != DribbleBall::DRIBBLE; ++cycle) {
            dribble.behave(w.modeling);
            auto* walk = dynamic_cast<control::WalkRequest*>(dribble.getMovementRequest().get());
            ASSERT_NE(nullptr, walk);
            still = walk->getVelocity().translation.length() < 1e-3 ? still + 0.02 : 0.0;
            longestStill = std::max(longestStill, still);
            walkTurningAtMost1RadPerSecond(w, dribble.getMovementRequest());
        }
        EXPECT_EQ(DribbleBall::DRIBBLE, dribble.getState()) << c.side;
        EXPECT_LE(longestStill, 0.5) << c.side;
        EXPECT_LT(cycle, 500) << c.side; // within 10 s
    }
}

TEST(DribbleBallTest, GoalPullMovesBehindTheLineNearTheGoal) {
    TestWorld w(7);
    w.cycle(1.0);
    DribbleBall dribble(&factory());
    dribble.calculateDribbleDirection(Vector2<double>(12.0, 0.5), w.modeling);
    // Touch lines, then one dipole at the goal centre (no goal lines in the corridor in front of the goal).
    auto& objects = dribble.getPotentialField().getObjects();
    ASSERT_EQ(5u, objects.size());
    EXPECT_NEAR(15.0, objects[2].getPosition().x, 1e-12);

    dribble.calculateDribbleDirection(Vector2<double>(14.0, 0.5), w.modeling);
    ASSERT_EQ(11u, objects.size()); // the goal counts three times
    EXPECT_NEAR(15.0 + 3.0 - std::hypot(1.0, 0.5), objects[2].getPosition().x, 1e-12);

    // Beside the goal and in the own half the goal lines push too.
    dribble.calculateDribbleDirection(Vector2<double>(-5.0, 0.5), w.modeling);
    EXPECT_EQ(7u, objects.size());
    // Near a touch line the dribble direction turns away from it.
    const Vector2<double> f = dribble.calculateDribbleDirection(Vector2<double>(0.0, 9.8), w.modeling);
    EXPECT_LT(f.y, 0.0);
}

TEST(AttackBehaviorTest, KickableByTheNearestStandingOpponent) {
    struct Case {
        int agent;
        std::vector<std::pair<double, bool>> opponents; // distance ahead, fallen
        bool kickable;
    };
    const std::vector<Case> cases = {
        {9, {{2.5, false}}, true},
        {9, {{2.49, false}}, false},
        {4, {{2.5, false}}, false},
        {5, {{8.0, false}}, false},
        {9, {}, false},
        {9, {{1.0, true}}, false},
        {9, {{1.0, true}, {2.6, false}}, true},
    };
    for (const Case& c : cases) {
        TestWorld w(c.agent);
        w.cycle(1.0);
        w.setSelf(0.0, 0.0, 0.0);
        int id = 1;
        for (const auto& o : c.opponents) {
            w.addOpponent(id++, o.first, 0.0, o.second);
        }
        AttackBehavior attack(&factory());
        EXPECT_EQ(c.kickable, attack.isKickable(w.modeling)) << c.agent << " " << c.opponents.size();
    }
}

TEST(AttackBehaviorTest, KeepsPlaceUnlessAgreedClosest) {
    // The vote names number 11 (its own echo; a ball placed, never seen).
    TestWorld other(9);
    other.cycle(1.0, "PlayOn", team_message_text::ownVote(9, 11));
    other.setSelf(0.0, 0.0, 0.0);
    other.setBall(1.0, 0.0);
    AttackBehavior attack(&factory());
    attack.behave(other.modeling);
    EXPECT_TRUE(asWalk(attack.getMovementRequest()));
    EXPECT_EQ(factory().getNavigateToStaticPosition()->getMovementRequest(), attack.getMovementRequest());

    TestWorld closest(11);
    closest.cycle(1.0, "PlayOn", team_message_text::ownVote(11, 11));
    closest.setSelf(0.0, 0.0, 0.0);
    closest.setBall(1.0, 0.0);
    attack.behave(closest.modeling); // no standing opponent: dribbles
    EXPECT_EQ(factory().getDribbleBall()->getMovementRequest(), attack.getMovementRequest());
    closest.addOpponent(3, 6.0, 0.0);
    attack.behave(closest.modeling); // the nearest one far away: kicks at the goal
    EXPECT_EQ(factory().getKickBehavior()->getMovementRequest(), attack.getMovementRequest());
}

} // namespace
