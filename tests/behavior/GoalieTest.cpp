#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BehaviorTestSupport.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/GoalieBehavior.h"
#include "modeling/FieldDescription.h"

using behavior_test::asKeyframe;
using behavior_test::asWalk;
using behavior_test::TestWorld;
using decision_making::behavior::BehaviorFactory;
using decision_making::behavior::GoalieBehavior;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

BehaviorFactory& factory() {
    static BehaviorFactory instance;
    return instance;
}

TEST(GoalieTest, HoldsAPlaceInFrontOfTheGoalOnTheLineToTheBall) {
    TestWorld w(1);
    w.cycle(1.0);
    GoalieBehavior goalie(&factory());
    const std::vector<Vector2<double>> balls = {{-10.0, 5.0}, {0.0, 0.0}, {10.0, -9.0}, {-14.0, 9.0},
                                                {-15.0, 0.0}, {-20.0, -3.0}, {5.0, 20.0}};
    for (const Vector2<double>& b : balls) {
        w.setSelf(0.0, -14.7, 0.0);
        w.setBall(b.x, b.y);
        const Pose2D target = goalie.calculatePosition(w.modeling);
        EXPECT_DOUBLE_EQ(-14.7, target.translation.x) << b.x << " " << b.y;
        EXPECT_LE(std::fabs(target.translation.y), 1.05 + 1e-12) << b.x << " " << b.y;
        EXPECT_EQ(0.0, target.psi);
        EXPECT_TRUE(std::isfinite(target.translation.y));
    }
    w.setBall(-10.0, 5.0);
    EXPECT_NEAR(1.05 * 5.0 / std::sqrt(50.0), goalie.calculatePosition(w.modeling).translation.y, 1e-12);

    // Walking by the behaviour itself ends on that place and stays in front of the goal.
    w.setSelf(0.5, -13.0, -2.0);
    w.setBall(-5.0, -6.0);
    for (int step = 0; step < 1500; ++step) {
        goalie.behave(w.modeling);
        ASSERT_EQ(GoalieBehavior::HOLD_POSITION, goalie.getState());
        w.walk(goalie.getMovementRequest());
    }
    const Pose2D place = goalie.calculatePosition(w.modeling);
    EXPECT_LT((w.self().translation - place.translation).length(), 0.05);
    EXPECT_LT(std::fabs(w.self().psi), 0.05);
}

TEST(GoalieTest, CatchesABallComingAtIt) {
    struct Case {
        double lateral;
        double speed;
        const char* expected; // nullptr: no catch
    };
    const std::vector<Case> cases = {
        {0.3, 0.6, "catchLeft"}, {-0.3, 0.6, "catchRight"}, {0.2, 0.6, nullptr}, {0.3, 0.5, nullptr}};
    for (const Case& c : cases) {
        TestWorld w(1);
        w.cycle(1.0);
        GoalieBehavior goalie(&factory());
        // Ball 1.5 m from the goal centre, in front of the goalkeeper, rolling toward the goal.
        w.setSelf(0.0, -14.7, 0.0);
        w.setBall(-13.5, c.lateral, -c.speed, 0.0);
        goalie.behave(w.modeling);
        if (c.expected != nullptr) {
            EXPECT_EQ(GoalieBehavior::CATCH, goalie.getState()) << c.lateral << " " << c.speed;
            ASSERT_TRUE(asKeyframe(goalie.getMovementRequest()));
            EXPECT_EQ(c.expected, asKeyframe(goalie.getMovementRequest())->getName());
            EXPECT_FALSE(asKeyframe(goalie.getMovementRequest())->isInverted());
        } else {
            EXPECT_NE(GoalieBehavior::CATCH, goalie.getState()) << c.lateral << " " << c.speed;
            EXPECT_TRUE(asWalk(goalie.getMovementRequest()));
        }
    }
    // Exactly 1.8 m from the goal centre is outside the area of the catch.
    TestWorld w(1);
    w.cycle(1.0);
    GoalieBehavior goalie(&factory());
    w.setSelf(0.0, -14.7, -0.3);
    w.setBall(-13.2, 0.0, -1.0, 0.0);
    goalie.behave(w.modeling);
    EXPECT_NE(GoalieBehavior::CATCH, goalie.getState());
}

// The catch is asked for anew in every cycle while the ball looks dangerous, but
// the motion control starts a motion again as soon as the last one has ended:
// one catch is one motion, on the side chosen when it began, and afterwards the
// goalkeeper stands while the ball still looks fast (a ball lying still in front
// of a robot that has just moved can). Leaving the catch state ends the catch.
TEST(GoalieTest, ACatchHeldForManyCyclesAsksForOneMotion) {
    TestWorld w(1);
    GoalieBehavior goalie(&factory());
    double t = 1.0;
    auto step = [&](double lateral, double speed) {
        w.cycle(t);
        t += 0.02;
        w.setSelf(0.0, -14.7, 0.0);
        w.setBall(-13.5, lateral, -speed, 0.0);
        goalie.behave(w.modeling);
    };
    int asked = 0;
    int lastAsked = -1;
    for (int k = 0; k < 200; ++k) {
        // The ball crosses to the other side during the catch.
        step(k < 5 ? 0.3 : -0.3, 0.6);
        ASSERT_EQ(GoalieBehavior::CATCH, goalie.getState()) << k;
        auto keyframe = asKeyframe(goalie.getMovementRequest());
        if (keyframe) {
            EXPECT_EQ("catchLeft", keyframe->getName()) << k;
            ++asked;
            lastAsked = k;
        } else {
            EXPECT_FALSE(goalie.getMovementRequest()) << k << ": stands after the motion";
        }
    }
    // Asked for in a first stretch long enough for a walk to stop, and shorter
    // than the motion, so that it is not started a second time.
    EXPECT_EQ(asked, lastAsked + 1);
    EXPECT_GE(lastAsked * 0.02, 0.4);
    EXPECT_LT(lastAsked * 0.02, 1.0);

    // A slow ball ends the catch; the next fast ball is a new catch, on its own side.
    step(-0.3, 0.1);
    EXPECT_NE(GoalieBehavior::CATCH, goalie.getState());
    step(-0.3, 0.6);
    ASSERT_TRUE(asKeyframe(goalie.getMovementRequest()));
    EXPECT_EQ("catchRight", asKeyframe(goalie.getMovementRequest())->getName());
}

TEST(GoalieTest, SlowBallNearTheGoalIsFetchedAndCleared) {
    TestWorld w(1);
    w.cycle(1.0);
    GoalieBehavior goalie(&factory());
    w.setSelf(0.0, -14.7, 0.0);
    w.setBall(-13.5, 0.5);
    w.addOpponent(9, 0.0, 0.0); // far from the goal
    goalie.behave(w.modeling);
    EXPECT_EQ(GoalieBehavior::GO_TO_BALL, goalie.getState());
    w.setSelf(0.0, -13.8, 0.4);
    goalie.behave(w.modeling);
    EXPECT_EQ(GoalieBehavior::CLEAR, goalie.getState());
    w.setBall(-13.5, 0.5, 0.3, 0.0); // speeds up: back to holding
    goalie.behave(w.modeling);
    EXPECT_EQ(GoalieBehavior::HOLD_POSITION, goalie.getState());

    // With no opponent known the ball alone decides.
    TestWorld alone(1);
    alone.cycle(1.0);
    GoalieBehavior lonely(&factory());
    alone.setSelf(0.0, -14.7, 0.0);
    alone.setBall(-13.5, 0.5);
    lonely.behave(alone.modeling);
    EXPECT_EQ(GoalieBehavior::GO_TO_BALL, lonely.getState());
}

TEST(GoalieTest, OwnGoalKickRunsToTheClear) {
    TestWorld w(1);
    w.settle(1.0, "goal_kick_left");
    ASSERT_EQ(GoalieBehavior::OWN_GOAL_KICK, w.world().getPlayMode());
    GoalieBehavior goalie(&factory());
    w.setSelf(0.0, -14.7, 0.0);
    w.setBall(-14.0, 0.5, 0.0, 0.0);
    const std::vector<int> expected = {GoalieBehavior::GO_TO_BALL, GoalieBehavior::CLEAR, GoalieBehavior::CLEAR,
                                       GoalieBehavior::CLEAR};
    for (int s : expected) {
        goalie.behave(w.modeling);
        EXPECT_EQ(s, goalie.getState());
    }
}

} // namespace
