#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BehaviorTestSupport.h"
#include "control/WalkRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/kick_behavior/KickManager.h"
#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"
#include "korvane_lib/math/MathUtils.h"

using behavior_test::asKeyframe;
using behavior_test::asWalk;
using behavior_test::PI;
using behavior_test::rad;
using behavior_test::TestWorld;
using decision_making::behavior::BehaviorFactory;
using decision_making::behavior::CircleBall;
using decision_making::behavior::KickBehavior;
using decision_making::behavior::kick_behavior::KickManager;
using decision_making::behavior::kick_behavior::KickParameters;
using decision_making::behavior::kick_behavior::LongDistanceKick;
using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

BehaviorFactory& factory() {
    static BehaviorFactory instance;
    return instance;
}

// The kick position and heading for ball b and target t.
Pose2D kickPose(const Vector2<double>& b, const Vector2<double>& t) {
    LongDistanceKick kick;
    const KickParameters& p = kick.getKickParameters();
    const double alpha = std::atan2(t.y - b.y, t.x - b.x);
    const Vector2<double>& r = p.getRelativeSelfPosition();
    return Pose2D(alpha + p.getSelfOrientation(), b.x + r.x * std::cos(alpha) - r.y * std::sin(alpha),
                  b.y + r.x * std::sin(alpha) + r.y * std::cos(alpha));
}

// Where the agent sees the ball when it stands in the kick pose: ahead and to the left.
Vector2<double> strikePoint() {
    LongDistanceKick kick;
    const KickParameters& p = kick.getKickParameters();
    const double o = p.getSelfOrientation();
    const Vector2<double>& r = p.getRelativeSelfPosition();
    return Vector2<double>(-(r.x * std::cos(o) + r.y * std::sin(o)), -(r.y * std::cos(o) - r.x * std::sin(o)));
}

TEST(KickParametersTest, KicksAndTheirPoses) {
    LongDistanceKick kick;
    // The ball in front of the left foot, the agent facing the target.
    EXPECT_NEAR(-0.131, kick.getKickParameters().getRelativeSelfPosition().x, 1e-12);
    EXPECT_NEAR(-0.040, kick.getKickParameters().getRelativeSelfPosition().y, 1e-12);
    EXPECT_NEAR(0.131, strikePoint().x, 0.001); // ball 0.131 m ahead
    EXPECT_NEAR(0.040, strikePoint().y, 0.001); // and 0.04 m left, where the left foot strikes
    EXPECT_NEAR(0.0, kick.getKickParameters().getSelfOrientation(), 1e-12);
    EXPECT_EQ("kickLeftLeg", kick.getKeyframeName());

    KickManager manager;
    for (double distance : {0.0, 3.0, 20.0, 100.0}) {
        EXPECT_TRUE(std::dynamic_pointer_cast<LongDistanceKick>(manager.getKick(distance, 0.0))) << distance;
    }
    EXPECT_EQ(4u, manager.getKicks().size());
}

TEST(KickBehaviorTest, StatesForTheEdgePoses) {
    TestWorld w(9);
    w.cycle(1.0);
    w.setBall(0.0, 0.0);
    const Vector2<double> target(10.0, 0.0);
    const Pose2D p = kickPose(Vector2<double>(0.0, 0.0), target);
    struct Case {
        const char* name;
        Pose2D self;
        int expected;
    };
    // Where the agent stands when it sees the ball (at the origin) off the strike
    // point (where it sees the ball from the kick pose) by (ahead, left), heading turned by turn.
    const Vector2<double> strike = strikePoint();
    auto seeingBall = [&p, &strike](double ahead, double left, double turn) {
        const double psi = p.psi + turn;
        const double x = strike.x + ahead;
        const double y = strike.y + left;
        return Pose2D(psi, -(x * std::cos(psi) - y * std::sin(psi)), -(x * std::sin(psi) + y * std::cos(psi)));
    };
    const Pose2D approaching(p.psi + rad(1.0), p.translation.x * 2.5, p.translation.y * 2.5);
    const std::vector<Case> cases = {
        {"far behind", Pose2D(0.0, -3.0, 0.0), KickBehavior::FAR},
        {"at the kick pose", p, KickBehavior::KICK},
        {"wrong side", Pose2D(PI, 0.5, 0.0), KickBehavior::WRONG_SIDE},
        {"on the line, heading off by 1 degree", approaching, KickBehavior::FINE_APPROACH},
        // Heading alone is not enough: from 0.25 m behind the foot would swing at air.
        {"on the line, heading within 0.4 degrees",
         Pose2D(p.psi + rad(0.4), p.translation.x * 2.5, p.translation.y * 2.5), KickBehavior::FINE_APPROACH},
    };
    // Stepping in from the fine approach: the kick starts only with the ball at the striking foot,
    // within 0.5 cm forward and 1 cm sideways of the strike point.
    const std::vector<Case> stepIn = {
        {"at the kick pose", p, KickBehavior::KICK},
        {"ball 0.4 cm nearer than the strike point", seeingBall(-0.004, 0.0, 0.0), KickBehavior::KICK},
        {"ball 0.8 cm nearer than the strike point", seeingBall(-0.008, 0.0, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 1.5 cm nearer than the strike point", seeingBall(-0.015, 0.0, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 0.8 cm right of the strike point, heading off by 8 degrees", seeingBall(0.0, -0.008, rad(8.0)),
         KickBehavior::KICK},
        {"ball 1.3 cm left of the strike point", seeingBall(0.0, 0.013, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 5 cm right of the strike point", seeingBall(0.0, -0.05, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 3 cm left of the strike point", seeingBall(0.0, 0.03, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 0.4 cm beyond the strike point", seeingBall(0.004, 0.0, 0.0), KickBehavior::KICK},
        {"ball 0.8 cm beyond the strike point", seeingBall(0.008, 0.0, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 2.5 cm beyond the strike point", seeingBall(0.025, 0.0, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 4 cm beyond the strike point", seeingBall(0.04, 0.0, 0.0), KickBehavior::FINE_APPROACH},
        {"ball 4 cm nearer than the strike point", seeingBall(-0.04, 0.0, 0.0), KickBehavior::FINE_APPROACH},
        {"ball at the strike point, heading off by 12 degrees", seeingBall(0.0, 0.0, rad(12.0)),
         KickBehavior::FINE_APPROACH},
    };
    for (const Case& c : stepIn) {
        KickBehavior kick(&factory());
        kick.setTarget(target);
        w.setSelf(approaching.psi, approaching.translation.x, approaching.translation.y);
        kick.behave(w.modeling);
        ASSERT_EQ(KickBehavior::FINE_APPROACH, kick.getState());
        w.setSelf(c.self.psi, c.self.translation.x, c.self.translation.y);
        kick.behave(w.modeling);
        EXPECT_EQ(c.expected, kick.getState()) << c.name;
        EXPECT_EQ(c.expected == KickBehavior::KICK, asKeyframe(kick.getMovementRequest()) != nullptr) << c.name;
    }
    for (const Case& c : cases) {
        KickBehavior kick(&factory());
        kick.setTarget(target);
        w.setSelf(c.self.psi, c.self.translation.x, c.self.translation.y);
        kick.behave(w.modeling);
        EXPECT_EQ(c.expected, kick.getState()) << c.name;
        if (c.expected == KickBehavior::KICK) {
            ASSERT_TRUE(asKeyframe(kick.getMovementRequest())) << c.name;
            EXPECT_EQ("kickLeftLeg", asKeyframe(kick.getMovementRequest())->getName());
            EXPECT_FALSE(asKeyframe(kick.getMovementRequest())->isInverted());
        } else {
            EXPECT_TRUE(asWalk(kick.getMovementRequest())) << c.name;
        }
    }
    // Any approach leaves the factory's circling behaviour sized for the kick.
    EXPECT_NEAR(0.85 * std::hypot(-0.131, -0.040), factory().getCircleBall()->getCircleRadius(), 1e-9);
}

TEST(KickBehaviorTest, AgentStandingOnTheBallDoesNotBreakTheApproach) {
    TestWorld w(9);
    w.cycle(1.0);
    w.setBall(2.0, 1.0);
    w.setSelf(0.0, 2.0, 1.0);
    KickBehavior kick(&factory());
    kick.setTarget(Vector2<double>(2.0, 1.0)); // the target on the ball as well
    kick.behave(w.modeling);
    EXPECT_EQ(KickBehavior::WRONG_SIDE, kick.getState());
    const Pose2D v = asWalk(kick.getMovementRequest())->getVelocity();
    EXPECT_TRUE(std::isfinite(v.psi) && std::isfinite(v.translation.x) && std::isfinite(v.translation.y));
}

TEST(KickBehaviorTest, ApproachReachesTheKickPoseAndKicks) {
    struct Case {
        Vector2<double> ball;
        Vector2<double> target;
        Pose2D start;
    };
    const std::vector<Case> cases = {
        {{0.0, 0.0}, {15.0, 0.0}, Pose2D(0.0, -4.0, 0.0)},      {{0.0, 0.0}, {15.0, 0.0}, Pose2D(PI, 3.0, 0.5)},
        {{5.0, -3.0}, {15.0, 0.0}, Pose2D(1.0, 2.0, 2.0)},      {{-8.0, 6.0}, {0.0, 0.0}, Pose2D(-2.0, -6.0, 3.0)},
        {{10.0, 4.0}, {15.0, 0.0}, Pose2D(PI / 2, 11.0, 4.5)},  {{-12.0, -1.0}, {0.0, 0.0}, Pose2D(0.0, -14.0, 0.0)},
        {{3.0, 3.0}, {-5.0, 8.0}, Pose2D(0.5, 3.3, 3.0)},
    };
    for (const Case& c : cases) {
        TestWorld w(9);
        w.cycle(1.0);
        w.setBall(c.ball.x, c.ball.y);
        w.setSelf(c.start.psi, c.start.translation.x, c.start.translation.y);
        KickBehavior& kick = *factory().getKickBehavior();
        kick.setTarget(c.target);
        const Pose2D goal = kickPose(c.ball, c.target);
        bool kicked = false;
        for (int step = 0; step < 6000 && !kicked; ++step) {
            kick.behave(w.modeling);
            if (asKeyframe(kick.getMovementRequest())) {
                kicked = true;
                EXPECT_EQ("kickLeftLeg", asKeyframe(kick.getMovementRequest())->getName());
            } else {
                w.walk(kick.getMovementRequest());
            }
        }
        ASSERT_TRUE(kicked) << c.ball.x << " " << c.ball.y << " from " << c.start.translation.x;
        const Pose2D s = w.self();
        // Kicked from the kick pose: the ball in front of the left foot, facing along the kick line.
        const Vector2<double> toBall = c.ball - s.translation;
        const double forward = toBall.x * std::cos(s.psi) + toBall.y * std::sin(s.psi);
        const double left = toBall.y * std::cos(s.psi) - toBall.x * std::sin(s.psi);
        EXPECT_NEAR(strikePoint().x, forward, 0.0051) << c.ball.x << " " << c.ball.y;
        EXPECT_NEAR(strikePoint().y, left, 0.0101) << c.ball.x << " " << c.ball.y;
        EXPECT_LT(std::fabs(MathUtils::normalizeAngle(s.psi - goal.psi)), 0.151) << c.ball.x << " " << c.ball.y;
        // Behind the ball as seen from the target.
        const Vector2<double> toTarget = (c.target - c.ball).normalized();
        const Vector2<double> toSelf = s.translation - c.ball;
        EXPECT_LT(toTarget.x * toSelf.x + toTarget.y * toSelf.y, 0.0);
    }
}

// Where the agent must stand, facing along the kick heading psi, to see a ball at b off the strike point
// by (ahead, left).
Pose2D standingOff(const Vector2<double>& b, double psi, double ahead, double left) {
    const double x = strikePoint().x + ahead;
    const double y = strikePoint().y + left;
    return Pose2D(psi, b.x - (x * std::cos(psi) - y * std::sin(psi)), b.y - (x * std::sin(psi) + y * std::cos(psi)));
}

// The kick behaviour in its fine approach (come from behind on the kick line), the agent then put at pose.
void fineApproachFrom(TestWorld& w, KickBehavior& kick, const Vector2<double>& ball, const Vector2<double>& target,
                      const Pose2D& pose) {
    const Pose2D p = kickPose(ball, target);
    w.setSelf(p.psi, ball.x + 2.5 * (p.translation.x - ball.x), ball.y + 2.5 * (p.translation.y - ball.y));
    kick.behave(w.modeling);
    ASSERT_EQ(KickBehavior::FINE_APPROACH, kick.getState());
    w.setSelf(pose.psi, pose.translation.x, pose.translation.y);
}

TEST(KickBehaviorTest, FinalApproachStepsOnAWalkThatIgnoresSmallRequests) {
    // On the simulator the walk steps on the spot on small requests; the final
    // approach must still bring the ball into the window (proportional requests
    // alone stall a few centimetres short) and kick before its patience runs out.
    struct Case {
        const char* name;
        double ahead;
        double left;
    };
    const std::vector<Case> cases = {
        {"ball 4 cm beyond", 0.04, 0.0},
        {"ball 3 cm nearer", -0.03, 0.0},
        {"ball 3 cm right", 0.0, -0.03},
        {"ball 2 cm beyond and 2 cm left", 0.02, 0.02},
        // Here 1.5 times the error alone stays under what the walk steps on.
        {"ball 4.5 cm beyond", 0.045, 0.0},
        {"ball 5.3 cm beyond", 0.053, 0.0},
        {"ball 5 cm nearer", -0.05, 0.0},
        {"ball 4.5 cm right", 0.0, -0.045},
    };
    const Vector2<double> ball(0.0, 0.0);
    const Vector2<double> target(10.0, 0.0);
    for (const Case& c : cases) {
        TestWorld w(9);
        w.cycle(1.0);
        w.setBall(ball.x, ball.y);
        KickBehavior kick(&factory());
        kick.setTarget(target);
        fineApproachFrom(w, kick, ball, target, standingOff(ball, kickPose(ball, target).psi, c.ahead, c.left));
        int cycle = 0;
        for (; cycle < KickBehavior::FINAL_APPROACH_PATIENCE; ++cycle) {
            kick.behave(w.modeling);
            if (kick.getState() == KickBehavior::KICK) {
                break;
            }
            ASSERT_EQ(KickBehavior::FINE_APPROACH, kick.getState()) << c.name;
            const auto* request = asWalk(kick.getMovementRequest());
            ASSERT_TRUE(request) << c.name;
            // Translation under 0.08 m/s in both directions moves nothing.
            const Pose2D v = request->getVelocity();
            const bool moves = std::fabs(v.translation.x) >= 0.08 || std::fabs(v.translation.y) >= 0.08;
            w.walk(std::make_shared<control::WalkRequest>(
                Pose2D(v.psi, moves ? v.translation.x : 0.0, moves ? v.translation.y : 0.0)));
        }
        EXPECT_EQ(KickBehavior::KICK, kick.getState()) << c.name;
        EXPECT_LT(cycle, KickBehavior::FINAL_APPROACH_PATIENCE) << c.name;
    }
}

TEST(KickBehaviorTest, KickStartsAnywayWhenTheWindowIsNotReachedAndStaysAskedFor) {
    const Vector2<double> ball(0.0, 0.0);
    const Vector2<double> target(10.0, 0.0);
    const double psi = kickPose(ball, target).psi;
    TestWorld w(9);
    w.cycle(1.0);
    w.setBall(ball.x, ball.y);
    KickBehavior kick(&factory());
    kick.setTarget(target);
    // An agent that does not move, 2 cm short of the window: it waits for the
    // window as long as its patience lasts, then kicks within the wide tolerance.
    fineApproachFrom(w, kick, ball, target, standingOff(ball, psi, 0.02, 0.012));
    for (int cycle = 0; cycle < KickBehavior::FINAL_APPROACH_PATIENCE; ++cycle) {
        kick.behave(w.modeling);
        ASSERT_EQ(KickBehavior::FINE_APPROACH, kick.getState()) << cycle;
        ASSERT_TRUE(asWalk(kick.getMovementRequest())) << cycle;
    }
    kick.behave(w.modeling);
    EXPECT_EQ(KickBehavior::KICK, kick.getState());
    EXPECT_TRUE(asKeyframe(kick.getMovementRequest()));

    // Once asked for, the kick stays asked for while the ball stays within the
    // wide tolerance, since the walk has begun to stop (off the kick line, too).
    KickBehavior again(&factory());
    again.setTarget(target);
    fineApproachFrom(w, again, ball, target, standingOff(ball, psi, 0.0, 0.0));
    again.behave(w.modeling);
    ASSERT_EQ(KickBehavior::KICK, again.getState());
    const Pose2D drifted = standingOff(ball, psi, 0.02, -0.012);
    w.setSelf(drifted.psi, drifted.translation.x, drifted.translation.y);
    again.behave(w.modeling);
    EXPECT_EQ(KickBehavior::KICK, again.getState());
    EXPECT_TRUE(asKeyframe(again.getMovementRequest()));
    const Pose2D gone = standingOff(ball, psi, 0.05, 0.0);
    w.setSelf(gone.psi, gone.translation.x, gone.translation.y);
    again.behave(w.modeling);
    EXPECT_EQ(KickBehavior::FINE_APPROACH, again.getState());
    EXPECT_TRUE(asWalk(again.getMovementRequest()));
}

TEST(KickBehaviorTest, LeavingTheFinalApproachRestartsItsPatience) {
    // An agent that does not move, 2 cm short of the window, spends most of its
    // patience there, is pushed back out of the last 0.12 m (still in the fine
    // approach) and comes back: it waits a whole patience again before it
    // takes the wide tolerance.
    const Vector2<double> ball(0.0, 0.0);
    const Vector2<double> target(10.0, 0.0);
    const double psi = kickPose(ball, target).psi;
    TestWorld w(9);
    w.cycle(1.0);
    w.setBall(ball.x, ball.y);
    KickBehavior kick(&factory());
    kick.setTarget(target);
    const Pose2D shortOfWindow = standingOff(ball, psi, 0.02, 0.012);
    fineApproachFrom(w, kick, ball, target, shortOfWindow);
    for (int cycle = 0; cycle < KickBehavior::FINAL_APPROACH_PATIENCE - 10; ++cycle) {
        kick.behave(w.modeling);
        ASSERT_EQ(KickBehavior::FINE_APPROACH, kick.getState()) << cycle;
    }
    for (double back : {0.2, 0.5}) {
        const Pose2D out = standingOff(ball, psi, back, 0.0);
        w.setSelf(out.psi, out.translation.x, out.translation.y);
        kick.behave(w.modeling);
        ASSERT_EQ(KickBehavior::FINE_APPROACH, kick.getState()) << back;
    }
    w.setSelf(shortOfWindow.psi, shortOfWindow.translation.x, shortOfWindow.translation.y);
    for (int cycle = 0; cycle < KickBehavior::FINAL_APPROACH_PATIENCE; ++cycle) {
        kick.behave(w.modeling);
        ASSERT_EQ(KickBehavior::FINE_APPROACH, kick.getState()) << "back in the final approach, cycle " << cycle;
    }
    kick.behave(w.modeling);
    EXPECT_EQ(KickBehavior::KICK, kick.getState());
}

TEST(CircleBallTest, ForwardSidewaysAndTurning) {
    TestWorld w(9);
    w.cycle(1.0);
    CircleBall circle(nullptr, 0.2, 30.0, 0.4);
    // A ball 1 m away, far outside the circle: the agent walks toward it
    // wherever it lies, while it turns to face it.
    struct Case {
        const char* name;
        Vector2<double> ball;
    };
    const std::vector<Case> cases = {
        {"ahead", {1.0, 0.0}}, {"left", {0.0, 1.0}}, {"right", {0.0, -1.0}}, {"behind", {-1.0, 0.0}}};
    w.setSelf(0.0, 0.0, 0.0);
    for (const Case& c : cases) {
        w.setBall(c.ball.x, c.ball.y);
        circle.behave(w.modeling);
        const Pose2D v = asWalk(circle.getMovementRequest())->getVelocity();
        ASSERT_GT(v.translation.length(), 0.05) << c.name;
        EXPECT_NEAR(0.0, v.translation.x * c.ball.y - v.translation.y * c.ball.x, 1e-9) << c.name;
        EXPECT_GT(v.translation.x * c.ball.x + v.translation.y * c.ball.y, 0.0) << c.name;
        if (std::string(c.name) == "ahead") {
            EXPECT_NEAR(1.2, v.translation.x, 1e-9); // 1.6 m/s asked, the budget allows 1.2
            EXPECT_NEAR(0.0, v.psi, 1e-12);
        } else {
            EXPECT_NE(0.0, v.psi) << c.name;
        }
    }

    // On the circle, the step around the ball is the same in the field
    // whichever way the agent faces while it turns toward the ball.
    circle.setDribbleDirection(0.0); // aimed point (-0.2, 0), a quarter turn from the agent
    w.setBall(0.0, 0.0);
    Vector2<double> first;
    for (const double heading : {-90.0, -30.0, -150.0, 90.0, 0.0}) { // facing the ball first
        w.setSelf(rad(heading), 0.0, 0.2);
        circle.behave(w.modeling);
        const Pose2D v = asWalk(circle.getMovementRequest())->getVelocity();
        const Vector2<double> field(v.translation.x * std::cos(rad(heading)) -
                                        v.translation.y * std::sin(rad(heading)),
                                    v.translation.x * std::sin(rad(heading)) + v.translation.y * std::cos(rad(heading)));
        ASSERT_GT(field.length(), 0.01) << heading;
        if (heading == -90.0) {
            first = field;
            EXPECT_LT(field.x, 0.0); // around toward the aimed point
        } else {
            EXPECT_NEAR(std::atan2(first.y, first.x), std::atan2(field.y, field.x), 1e-9) << heading;
        }
    }
}


TEST(CircleBallTest, GoesRoundClearOfTheBallAndClosesInBehindIt) {
    // From in front of or beside the ball, walked with the requests cut to
    // what the walk does next to the ball (a quarter of a metre per second,
    // a radian per second), the agent comes round to the point behind the
    // ball without meeting the ball on the way, and ends on the radius
    // there. Pulled in to the radius while still far round, the agent met
    // the ball and pushed it away along its bearing.
    struct Case {
        const char* name;
        double angle; // of the agent from the ball, degrees; the aimed point lies at 180
        double radius;
    };
    const std::vector<Case> cases = {{"in front", 10.0, 0.2},    {"in front, other side", -10.0, 0.2},
                                     {"beside", 90.0, 0.2},      {"beside, kick radius", -90.0, 0.14},
                                     {"in front, kick radius", 5.0, 0.14}};
    for (const Case& c : cases) {
        TestWorld w(9);
        w.cycle(1.0);
        CircleBall circle(nullptr, c.radius, 30.0, 0.4);
        circle.setDribbleDirection(0.0); // the aimed point is (-radius, 0)
        w.setBall(0.0, 0.0);
        const double a = rad(c.angle);
        const double start = c.radius + 0.3;
        w.setSelf(std::atan2(-std::sin(a), -std::cos(a)), start * std::cos(a), start * std::sin(a));
        double closestWhileRound = 1e9;
        int cycle = 0;
        for (; cycle < 3000; ++cycle) {
            circle.behave(w.modeling);
            auto* walk = dynamic_cast<control::WalkRequest*>(circle.getMovementRequest().get());
            ASSERT_NE(nullptr, walk);
            Pose2D& v = walk->getVelocity();
            const double speed = v.translation.length();
            if (speed > 0.25) {
                v.translation = v.translation * (0.25 / speed);
            }
            v.psi = std::max(-1.0, std::min(1.0, v.psi));
            w.walk(circle.getMovementRequest());
            const Vector2<double> s = w.self().translation;
            const double around = std::fabs(std::remainder(M_PI - std::atan2(s.y, s.x), 2.0 * M_PI));
            if (around > rad(60.0)) {
                closestWhileRound = std::min(closestWhileRound, s.length());
            }
            if (around < rad(3.0) && std::fabs(s.length() - c.radius) < 0.02) {
                break;
            }
        }
        EXPECT_LT(cycle, 3000) << c.name << ": never came round";
        EXPECT_GT(closestWhileRound, c.radius + 0.1) << c.name;
    }
}

} // namespace
