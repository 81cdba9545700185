#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BehaviorTestSupport.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/FollowLine.h"
#include "decision_making/behavior/NavigateToBall.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigationHelperParams.h"
#include "decision_making/behavior/NavigationParams.h"
#include "decision_making/behavior/PotentialFieldNavigation.h"
#include "decision_making/behavior/Say.h"
#include "decision_making/behavior/potential_field_navigation/SoccerPotentialField.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "representations/KorvaneConstants.h"
#include "representations/NavigationParams.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"

using behavior_test::asWalk;
using behavior_test::PI;
using behavior_test::rad;
using behavior_test::TestWorld;
using decision_making::behavior::BehaviorFactory;
using decision_making::behavior::NavigateToPosition;
using decision_making::behavior::PotentialFieldNavigation;
using decision_making::behavior::potential_field_navigation::PotentialFieldParameters;
using decision_making::behavior::potential_field_navigation::SoccerPotentialField;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

// One factory for the whole program: building it reads the formation files and the head-control table.
BehaviorFactory& sharedFactory() {
    static BehaviorFactory factory;
    return factory;
}

TEST(PotentialFieldTest, TargetPullAlone) {
    SoccerPotentialField field{PotentialFieldParameters()};
    field.addTarget(Vector2<double>(5.0, 0.0));
    const Vector2<double> f = field.calculateFieldDirection(Vector2<double>(0.0, 0.0));
    EXPECT_NEAR(10.0 + 10.0 / 5.0, f.x, 1e-12);
    EXPECT_NEAR(0.0, f.y, 1e-12);
}

TEST(PotentialFieldTest, DipolePolesAndBorders) {
    SoccerPotentialField field{PotentialFieldParameters()};
    field.addTargetDipole(Vector2<double>(0.0, 0.0), 0.0);
    ASSERT_EQ(3u, field.getObjects().size());
    EXPECT_EQ(Vector2<double>(0.0, 0.0), field.getObjects()[0].getPosition());
    EXPECT_EQ(Vector2<double>(0.0, 0.0), field.getObjects()[1].getPosition());
    EXPECT_NEAR(0.5, field.getObjects()[2].getPosition().x, 1e-12);
    EXPECT_NEAR(10.0, field.getObjects()[2].getAtractionFactor(), 1e-12);

    // A point near a touch line is pushed back toward the middle of the field.
    field.clear();
    field.addYFieldBorder(Vector2<double>(14.0, 9.5));
    field.addXFieldBorder(Vector2<double>(14.0, 9.5));
    const Vector2<double> f = field.calculateFieldDirection(Vector2<double>(14.0, 9.5));
    EXPECT_LT(f.y, 0.0);
    EXPECT_LT(f.x, 0.0);
}

TEST(PotentialFieldNavigationTest, OpponentNearThePathTurnsTheAgentAway) {
    TestWorld w(5);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    w.addOpponent(3, 0.5, 0.3);
    PotentialFieldNavigation navigation(nullptr);
    navigation.setTarget(Vector2<double>(5.0, 0.0));
    const Vector2<double> f = navigation.calculateFieldDirection(Vector2<double>(0.0, 0.0), w.modeling);
    EXPECT_NEAR(1.9, f.x, 0.1);
    EXPECT_NEAR(-40.3, f.y, 0.1);
    navigation.behave(w.modeling);
    ASSERT_TRUE(asWalk(navigation.getMovementRequest()));
    EXPECT_LT(asWalk(navigation.getMovementRequest())->getVelocity().psi, 0.0); // turns right
}

TEST(PotentialFieldNavigationTest, TeammateOnThePathTurnsTheAgentAwayBeforeTheyTouch) {
    // A team-mate 0.8 m ahead, slightly left of the line to the target (as
    // when two robots beamed one behind the other walk off to their places).
    TestWorld w(2);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    w.addTeammate(3, 0.8, 0.1);
    PotentialFieldNavigation navigation(nullptr);
    navigation.setTarget(Vector2<double>(4.0, 0.0));
    const Vector2<double> f = navigation.calculateFieldDirection(Vector2<double>(0.0, 0.0), w.modeling);
    EXPECT_LT(f.y, 0.0);
    EXPECT_GT(std::fabs(f.y), 0.5 * std::fabs(f.x));
}

// Far from its target the agent turns while it walks forward: toward a
// target roughly ahead the turn rate stays at a share of what the normal walk
// set turns, farther off at the walk's full rate; the forward speed falls with
// the square root of the cosine of the heading error, to nothing at a right
// angle and beyond, and nothing is stepped sideways (stepping
// toward a target off the heading left little for turning and walking, and
// the agent turned on the spot or walked a wide arc). Without a configured
// walk set the field vector is the translation and the helper's limits alone
// apply.
TEST(PotentialFieldNavigationTest, TurnsWhileItWalksForward) {
    using control::walking::OmnidirectionalWalkZMPParams;
    const OmnidirectionalWalkZMPParams saved = OmnidirectionalWalkZMPParams::normalParams;
    const double forwardLimit = decision_making::behavior::NavigationHelperParams::getDefaultParams().maxForwardSpeed;
    const double helperTurn = 5.0 * M_PI / 3.0;
    struct Case {
        const char* name;
        double walkTurnRate;
        double bearing; // of the target, from the agent's heading
        double expectedTurn;
    };
    const double share = PotentialFieldNavigation::WALKING_TURN_SHARE;
    const std::vector<Case> cases = {
        {"roughly ahead, turn held", 1.0, -1.0, -share},
        {"nearly ahead, small turn", 1.0, 0.1, M_PI * 0.1},
        {"far off, full walk turn", 1.0, -2.0, -1.0},
        {"behind, full walk turn", 1.0, 3.0, 1.0},
        {"no walk set", 0.0, -1.0, -M_PI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OmnidirectionalWalkZMPParams::normalParams.maxTurnRate = c.walkTurnRate;
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(0.0, 0.0, 0.0);
        PotentialFieldNavigation navigation(nullptr);
        navigation.setTarget(Vector2<double>(5.0 * std::cos(c.bearing), 5.0 * std::sin(c.bearing)));
        navigation.behave(w.modeling);
        const Pose2D v = asWalk(navigation.getMovementRequest())->getVelocity();
        EXPECT_NEAR(c.expectedTurn, v.psi, 1e-6);
        if (c.walkTurnRate > 0.0) {
            const double budget = (1.0 - std::fabs(c.expectedTurn) / helperTurn) * forwardLimit;
            EXPECT_NEAR(budget * std::sqrt(std::fmax(std::cos(c.bearing), 0.0)), v.translation.x, 1e-6);
            EXPECT_EQ(0.0, v.translation.y);
        } else {
            EXPECT_NEAR(c.bearing, std::atan2(v.translation.y, v.translation.x), 1e-6);
        }
    }
    OmnidirectionalWalkZMPParams::normalParams = saved;
}

TEST(PotentialFieldNavigationTest, InfluenceRadii) {
    struct Case {
        bool opponent;
        double distance;
        std::size_t sources;
    };
    const std::vector<Case> cases = {{true, 1.0, 4}, {true, 1.01, 2}, {false, 1.0, 4}, {false, 1.01, 2}};
    for (const Case& c : cases) {
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(0.0, 0.0, 0.0);
        if (c.opponent) {
            w.addOpponent(3, 0.0, c.distance);
        } else {
            w.addTeammate(3, 0.0, c.distance);
        }
        PotentialFieldNavigation navigation(nullptr);
        navigation.setTarget(Vector2<double>(5.0, 0.0));
        const Vector2<double> withPlayer = navigation.calculateFieldDirection(Vector2<double>(0.0, 0.0), w.modeling);
        const bool influenced = c.sources == 4;
        EXPECT_EQ(influenced, std::fabs(withPlayer.y) > 1e-9) << c.opponent << " " << c.distance;
    }
}

TEST(PotentialFieldNavigationTest, PathAroundAnOpponentReachesTheTarget) {
    // Opponents standing on the straight line and beside it: the walked path
    // keeps clear of each of them and ends at the target.
    const std::vector<Vector2<double>> obstacles = {{2.0, 0.0}, {2.0, 0.15}, {2.0, -0.2}};
    for (const Vector2<double>& o : obstacles) {
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(0.0, -1.0, 0.0);
        w.addOpponent(3, o.x, o.y);
        PotentialFieldNavigation navigation(nullptr);
        navigation.setTarget(Vector2<double>(5.0, 0.0));
        double closest = 1e9;
        int steps = 0;
        while ((w.self().translation - Vector2<double>(5.0, 0.0)).length() > 0.3 && steps < 3000) {
            navigation.behave(w.modeling);
            w.walk(navigation.getMovementRequest());
            closest = std::min(closest, (w.self().translation - o).length());
            ++steps;
        }
        EXPECT_LT(steps, 3000) << o.y;
        EXPECT_GT(closest, 0.25) << o.y;
    }
}

TEST(NavigateToPositionTest, NearTargetsAreSteeredStraight) {
    TestWorld w(5);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    NavigateToPosition& navigate = *sharedFactory().getNavigatePosition();
    navigate.setTarget(Pose2D(0.0, 0.5, 0.0));
    navigate.behave(w.modeling);
    ASSERT_TRUE(asWalk(navigate.getMovementRequest()));
    EXPECT_NEAR(0.5, asWalk(navigate.getMovementRequest())->getVelocity().translation.x, 1e-6);
    EXPECT_NEAR(0.0, asWalk(navigate.getMovementRequest())->getVelocity().translation.y, 1e-6);
    EXPECT_NEAR(0.0, asWalk(navigate.getMovementRequest())->getVelocity().psi, 1e-12);
    EXPECT_EQ(control::NORMAL, asWalk(navigate.getMovementRequest())->getWalkMode());
    // A target at the agent's own pose asks for standing still, not for a division by zero.
    navigate.setTarget(Pose2D(0.0, 0.0, 0.0));
    navigate.behave(w.modeling);
    const Pose2D v = asWalk(navigate.getMovementRequest())->getVelocity();
    EXPECT_EQ(0.0, v.translation.x);
    EXPECT_EQ(0.0, v.translation.y);
    EXPECT_EQ(0.0, v.psi);
}

TEST(NavigateToPositionTest, NearHysteresis) {
    TestWorld w(5);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    NavigateToPosition navigate(&sharedFactory());
    const std::vector<std::pair<double, bool>> steps = {
        {1.2, false}, {1.0, false}, {0.99, true}, {1.2, true}, {1.0, true}, {1.49, true}, {1.5, false}, {1.2, false}};
    for (const auto& step : steps) {
        navigate.setTarget(Pose2D(0.0, step.first, 0.0));
        navigate.behave(w.modeling);
        EXPECT_EQ(step.second, navigate.isNear()) << step.first;
    }
}

TEST(NavigateToPositionTest, HeadingErrorTurnsTheShortWay) {
    TestWorld w(5);
    w.cycle(1.0);
    w.setSelf(-3.0, 0.0, 0.0);
    NavigateToPosition navigate(&sharedFactory());
    navigate.setTarget(Pose2D(3.0, 0.0, 0.0));
    navigate.behave(w.modeling);
    // From -3 rad to +3 rad is 0.28 rad clockwise.
    EXPECT_NEAR(-(2.0 * PI - 6.0), asWalk(navigate.getMovementRequest())->getVelocity().psi, 1e-9);
}

TEST(NavigateToPositionTest, PreciseModeLastsOneStep) {
    TestWorld w(5);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    NavigateToPosition navigate(&sharedFactory());
    navigate.setTarget(Pose2D(0.0, 0.6, 0.0));
    navigate.setPreciseMode(true);
    navigate.behave(w.modeling);
    EXPECT_EQ(control::PRECISE, asWalk(navigate.getMovementRequest())->getWalkMode());
    EXPECT_NEAR(0.2, asWalk(navigate.getMovementRequest())->getVelocity().translation.length(), 1e-9);
    navigate.behave(w.modeling);
    EXPECT_EQ(control::NORMAL, asWalk(navigate.getMovementRequest())->getWalkMode());
}

TEST(NavigateToPositionTest, ConvergesToThePoseTurningFirst) {
    struct Case {
        Pose2D start;
        Pose2D target;
    };
    const std::vector<Case> cases = {
        {Pose2D(0.0, 0.0, 0.0), Pose2D(0.0, 5.0, 0.0)},    {Pose2D(PI, 0.0, 0.0), Pose2D(0.0, 6.0, 2.0)},
        {Pose2D(2.0, -3.0, 4.0), Pose2D(-1.5, -10.0, -6.0)}, {Pose2D(-2.5, 8.0, -8.0), Pose2D(1.0, 8.5, -7.5)},
        {Pose2D(0.0, 0.0, 0.0), Pose2D(3.0, 0.0, 0.0)},
    };
    for (const Case& c : cases) {
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(c.start.psi, c.start.translation.x, c.start.translation.y);
        NavigateToPosition navigate(&sharedFactory());
        navigate.setTarget(c.target);
        int steps = 0;
        for (; steps < 4000; ++steps) {
            const Pose2D s = w.self();
            if ((s.translation - c.target.translation).length() < 0.02 &&
                std::fabs(korvane_lib::math::MathUtils::normalizeAngle(s.psi - c.target.psi)) < 0.02) {
                break;
            }
            navigate.behave(w.modeling);
            const Pose2D v = asWalk(navigate.getMovementRequest())->getVelocity();
            // Turning at speed leaves little room to walk: the translation budget
            // shrinks with the turn rate (sqrt(1.2^2 + 0.65^2) m/s is the largest,
            // on a diagonal).
            EXPECT_LE(v.translation.length(),
                      (1.0 - std::fabs(v.psi) / rad(300.0)) * std::hypot(1.2, 0.65) + 1e-9);
            w.walk(navigate.getMovementRequest());
        }
        EXPECT_LT(steps, 4000) << c.target.translation.x << " " << c.target.translation.y;
    }
}

// Within the stepping distance the agent steps along the field's way in its
// own frame at full speed while it turns toward the target's heading, held no
// more than a right angle off the way; the turn is held to a share of the
// walk's turn rate when a walk set is configured.
TEST(NavigateToPositionTest, SteppingRangeHoldsTheHeading) {
    using control::walking::OmnidirectionalWalkZMPParams;
    const OmnidirectionalWalkZMPParams saved = OmnidirectionalWalkZMPParams::normalParams;
    const double turnLimit = PotentialFieldNavigation::WALKING_TURN_SHARE * 2.6;
    struct Case {
        const char* name;
        double walkTurnRate;
        Pose2D target;
        double expectedTurn;
        double expectedX;
        double expectedY;
    };
    const double diagonal = (1.2 + 0.65) * std::sqrt(0.5);
    const double acrossBudget = 1.0 - turnLimit / rad(300.0);
    const std::vector<Case> cases = {
        {"beside, heading kept: a side step", 2.6, Pose2D(0.0, 0.0, 2.0), 0.0, 0.0, 0.65},
        {"ahead: a forward step", 2.6, Pose2D(0.0, 2.5, 0.0), 0.0, 1.2, 0.0},
        {"ahead-left: a diagonal step", 2.6, Pose2D(0.0, 1.5, 1.5), 0.0, diagonal * std::sqrt(0.5),
         diagonal * std::sqrt(0.5)},
        {"target heading across the way: turn held", 2.6, Pose2D(PI / 2.0, 0.0, 2.0), turnLimit, 0.0,
         0.65 * acrossBudget},
        {"no walk set: turn by the gain", 0.0, Pose2D(PI / 2.0, 0.0, 2.0), PI / 2.0, 0.0,
         0.65 * (1.0 - (PI / 2.0) / rad(300.0))},
        {"right, heading kept", 2.6, Pose2D(0.0, 0.0, -2.9), 0.0, 0.0, -0.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OmnidirectionalWalkZMPParams::normalParams.maxTurnRate = c.walkTurnRate;
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(0.0, 0.0, 0.0);
        NavigateToPosition navigate(&sharedFactory());
        navigate.setTarget(c.target);
        navigate.behave(w.modeling);
        EXPECT_TRUE(navigate.isStepping());
        const Pose2D v = asWalk(navigate.getMovementRequest())->getVelocity();
        EXPECT_NEAR(c.expectedTurn, v.psi, 1e-6);
        EXPECT_NEAR(c.expectedX, v.translation.x, 1e-6);
        EXPECT_NEAR(c.expectedY, v.translation.y, 1e-6);
    }
    OmnidirectionalWalkZMPParams::normalParams = saved;
}

// A target behind the target's heading is not walked to backward: the agent
// turns so that the way lies abeam (a right angle off its heading).
TEST(NavigateToPositionTest, SteppingNeverHoldsTheWayBehind) {
    using control::walking::OmnidirectionalWalkZMPParams;
    const OmnidirectionalWalkZMPParams saved = OmnidirectionalWalkZMPParams::normalParams;
    OmnidirectionalWalkZMPParams::normalParams.maxTurnRate = 2.6;
    struct Case {
        Pose2D target;
        double wayAbeam; // heading at which the way lies abeam
    };
    const std::vector<Case> cases = {
        {Pose2D(0.0, -2.0, 0.3), std::atan2(0.3, -2.0) - PI / 2.0},
        {Pose2D(0.0, -2.0, -0.3), std::atan2(-0.3, -2.0) + PI / 2.0},
        {Pose2D(1.0, 0.5, -2.0), std::atan2(-2.0, 0.5) + PI / 2.0},
    };
    for (const Case& c : cases) {
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(c.wayAbeam, 0.0, 0.0);
        NavigateToPosition navigate(&sharedFactory());
        navigate.setTarget(c.target);
        navigate.behave(w.modeling);
        const Pose2D v = asWalk(navigate.getMovementRequest())->getVelocity();
        // Already abeam: no turn, a pure side step.
        EXPECT_NEAR(0.0, v.psi, 1e-6) << c.target.translation.x << " " << c.target.translation.y;
        EXPECT_NEAR(0.0, v.translation.x, 1e-5);
        EXPECT_NEAR(0.65, std::fabs(v.translation.y), 1e-5);
    }
    OmnidirectionalWalkZMPParams::normalParams = saved;
}

TEST(NavigateToPositionTest, SteppingHysteresis) {
    TestWorld w(5);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    NavigateToPosition navigate(&sharedFactory());
    struct Step {
        double distance;
        bool stepping;
        bool near;
    };
    const double d = NavigateToPosition::STEPPING_DISTANCE;
    const double leave = NavigateToPosition::STEPPING_HYSTERESIS * d;
    const std::vector<Step> steps = {{d + 0.2, false, false}, {d, false, false},     {d - 0.1, true, false},
                                     {leave - 0.05, true, false}, {leave, false, false}, {2.0, true, false},
                                     {0.9, false, true},          {1.4, false, true},    {1.6, true, false}};
    for (const Step& step : steps) {
        navigate.setTarget(Pose2D(0.0, 0.0, step.distance));
        navigate.behave(w.modeling);
        EXPECT_EQ(step.stepping, navigate.isStepping()) << step.distance;
        EXPECT_EQ(step.near, navigate.isNear()) << step.distance;
    }
}

// From a stand, a place a few metres off beside or ahead is reached without
// turning away from the target's heading, and a player standing on the way
// is passed, not walked into.
TEST(NavigateToPositionTest, StepsToANearbyPlaceFacingTheSameWay) {
    using control::walking::OmnidirectionalWalkZMPParams;
    const OmnidirectionalWalkZMPParams saved = OmnidirectionalWalkZMPParams::normalParams;
    OmnidirectionalWalkZMPParams::normalParams.maxTurnRate = 2.6;
    struct Case {
        const char* name;
        Vector2<double> place;
        bool withOpponent;
        Vector2<double> opponent;
    };
    const std::vector<Case> cases = {
        {"left", {0.0, 2.8}, false, {0.0, 0.0}},
        {"right and ahead", {1.5, -2.2}, false, {0.0, 0.0}},
        {"opponent on the way", {0.0, 2.8}, true, {0.0, 1.4}},
        {"opponent beside the way", {0.0, 2.8}, true, {0.15, 1.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(0.0, 0.0, 0.0);
        if (c.withOpponent) {
            w.addOpponent(3, c.opponent.x, c.opponent.y);
        }
        NavigateToPosition navigate(&sharedFactory());
        navigate.setTarget(Pose2D(0.0, c.place));
        double largestTurn = 0.0;
        double closest = 1e9;
        int steps = 0;
        for (; steps < 1000 && (w.self().translation - c.place).length() > 0.05; ++steps) {
            navigate.behave(w.modeling);
            w.walk(navigate.getMovementRequest());
            largestTurn = std::max(largestTurn, std::fabs(w.self().psi));
            closest = std::min(closest, (w.self().translation - c.opponent).length());
        }
        EXPECT_LT(steps, 1000);
        EXPECT_LT(largestTurn, c.withOpponent ? 1.0 : 1e-6);
        if (c.withOpponent) {
            EXPECT_GT(closest, 0.25);
        }
    }
    OmnidirectionalWalkZMPParams::normalParams = saved;
}

// The ball is walked to facing it, near or far: the agent is not turned away
// from the ball to step to it.
TEST(NavigateToBallTest, FacesTheBallItWalksTo) {
    struct Case {
        Pose2D self;
        Vector2<double> ball;
    };
    const std::vector<Case> cases = {
        {Pose2D(0.0, 0.0, 0.0), {2.0, 2.0}},    // stepping range, ball ahead-left
        {Pose2D(PI / 4.0, 0.0, 0.0), {2.0, 2.0}}, // already facing it
        {Pose2D(0.0, 1.0, 1.0), {0.2, 0.8}},    // near, ball behind
        {Pose2D(2.0, -3.0, 1.0), {4.0, -2.0}},  // far
    };
    for (const Case& c : cases) {
        TestWorld w(5);
        w.cycle(1.0);
        w.setSelf(c.self.psi, c.self.translation.x, c.self.translation.y);
        w.setBall(c.ball.x, c.ball.y);
        decision_making::behavior::NavigateToBall* navigate = sharedFactory().getNavigateToBall();
        navigate->behave(w.modeling);
        const Vector2<double> toBall = c.ball - c.self.translation;
        EXPECT_NEAR(std::atan2(toBall.y, toBall.x), sharedFactory().getNavigatePosition()->getTarget().psi, 1e-12);
        const Pose2D v = asWalk(navigate->getMovementRequest())->getVelocity();
        const double error = korvane_lib::math::MathUtils::normalizeAngle(std::atan2(toBall.y, toBall.x) - c.self.psi);
        if (std::fabs(error) > 1e-6) {
            EXPECT_GT(v.psi * error, 0.0) << c.ball.x << " " << c.ball.y;
        } else {
            EXPECT_NEAR(0.0, v.psi, 1e-6);
            EXPECT_NEAR(0.0, v.translation.y, 1e-5);
            EXPECT_GT(v.translation.x, 0.0);
        }
    }
}

TEST(FollowLineTest, SidewaysCorrectionTowardTheLine) {
    representations::NavigationParams saved = representations::NavigationParams::normalParams;
    representations::NavigationParams::normalParams.max_v_forward = 0.0;
    TestWorld w(5);
    w.cycle(1.0);
    decision_making::behavior::FollowLine follow(nullptr);
    follow.setLine(0.0, Vector2<double>(0.0, 0.0));
    // 2 pi per metre of offset, within the sideways budget of 0.65 m/s.
    w.setSelf(0.0, 3.0, 0.05);
    follow.behave(w.modeling);
    EXPECT_NEAR(-0.1 * PI, asWalk(follow.getMovementRequest())->getVelocity().translation.y, 1e-9);
    w.setSelf(0.0, 3.0, -0.03);
    follow.behave(w.modeling);
    EXPECT_NEAR(0.06 * PI, asWalk(follow.getMovementRequest())->getVelocity().translation.y, 1e-9);
    w.setSelf(0.0, 3.0, 2.0);
    follow.behave(w.modeling);
    EXPECT_NEAR(-0.65, asWalk(follow.getMovementRequest())->getVelocity().translation.y, 1e-9);
    representations::NavigationParams::normalParams = saved;
}

} // namespace

namespace {

TEST(NavigateToStaticPositionTest, WalksToTheFormationPlaceOfItsEntry) {
    decision_making::positioning::DelaunayPositioning positioning(representations::KorvaneConstants::FORMATION_FOLDER);
    for (int agent : {1, 2, 10, 11}) {
        TestWorld w(agent);
        w.cycle(1.0);
        w.setSelf(0.0, 3.0, 3.0);
        w.setBall(-4.0, 2.0);
        // Until the team has agreed a vector each agent's entry is its own number minus one.
        const auto places = positioning.getTeamPosition(w.modeling);
        const Vector2<double> goal = sharedFactory().getNavigateToStaticPosition()->computeGoalPoint(w.modeling);
        EXPECT_NEAR(places[agent - 1].x, goal.x, 1e-12) << agent;
        EXPECT_NEAR(places[agent - 1].y, goal.y, 1e-12) << agent;
        sharedFactory().getNavigateToStaticPosition()->behave(w.modeling);
        EXPECT_TRUE(asWalk(sharedFactory().getNavigateToStaticPosition()->getMovementRequest()));
        // The place is walked to facing the ball from it.
        const Pose2D target = sharedFactory().getNavigatePosition()->getTarget();
        EXPECT_NEAR(goal.x, target.translation.x, 1e-12);
        EXPECT_NEAR(std::atan2(2.0 - goal.y, -4.0 - goal.x), target.psi, 1e-12) << agent;
    }
    // A number outside the team has no entry: the agent stays where it is.
    TestWorld stranger(12);
    stranger.cycle(1.0);
    stranger.setSelf(0.0, 3.0, 3.0);
    const Vector2<double> goal = sharedFactory().getNavigateToStaticPosition()->computeGoalPoint(stranger.modeling);
    EXPECT_EQ(Vector2<double>(3.0, 3.0), goal);
}

} // namespace

namespace {

// A player-layout team message from sender with the given role vector.
std::string teamMessage(int sender, const std::vector<int>& roles) {
    using decision_making::behavior::Say;
    std::vector<int> bits = Say::intToBits(sender, 4);
    for (int i = 0; i < 4; ++i) {
        Say::coordinateToBits(0.0, bits);
        if (i == 1) {
            bits.push_back(0); // not fallen
        }
    }
    for (int r : roles) {
        const std::vector<int> field = Say::intToBits(r, 5);
        bits.insert(bits.end(), field.begin(), field.end());
    }
    const std::vector<int> closest = Say::intToBits(sender, 4);
    bits.insert(bits.end(), closest.begin(), closest.end());
    std::string text;
    Say::bitsToString(bits, text);
    return text;
}

TEST(NavigateToStaticPositionTest, MarkingEntryStandsGoalSideOfTheOpponent) {
    TestWorld w(5);
    // Team-mates agree that number 5 marks opponent number 5 (entry 15).
    const std::vector<int> roles = {0, 1, 2, 3, 15, 5, 6, 7, 8, 9, 10};
    double t = 4.0;
    for (int sender : {2, 3, 4, 6, 7, 8, 9, 11}) {
        w.cycle(t, "PlayOn", "(hear Korvane " + std::to_string(t) + " 20 " + teamMessage(sender, roles) + ")");
        t += 0.02;
    }
    w.cycle(t);
    ASSERT_EQ(15, w.world().getSynchronizedRoleAssignmentVector()[4]);

    w.setSelf(0.0, -2.0, 4.0);
    w.addOpponent(4, 0.0, 0.0);
    w.addOpponent(5, 3.0, 2.0);
    const Vector2<double> goal = sharedFactory().getNavigateToStaticPosition()->computeGoalPoint(w.modeling);
    const Vector2<double> toGoal = (Vector2<double>(-15.0, 0.0) - Vector2<double>(3.0, 2.0)).normalized();
    EXPECT_NEAR(3.0 + 1.5 * toGoal.x, goal.x, 1e-9);
    EXPECT_NEAR(2.0 + 1.5 * toGoal.y, goal.y, 1e-9);

    // The marked opponent off the field, or not known at all: the agent stays where it is.
    w.cycle(t + 0.02);
    w.setSelf(0.0, -2.0, 4.0);
    w.addOpponent(5, 15.2, 2.0);
    EXPECT_EQ(Vector2<double>(-2.0, 4.0), sharedFactory().getNavigateToStaticPosition()->computeGoalPoint(w.modeling));
    w.cycle(t + 0.04);
    w.setSelf(0.0, -2.0, 4.0);
    EXPECT_EQ(Vector2<double>(-2.0, 4.0), sharedFactory().getNavigateToStaticPosition()->computeGoalPoint(w.modeling));
}

} // namespace
