#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "korvane_lib/math/Pose2D.h"
#include "walking/WalkingTestSupport.h"

using control::walking::InverseKinematics;
using control::walking::OmnidirectionalWalkZMP;
using control::walking::OmnidirectionalWalkZMPParams;
using control::walking::RobotPhysicalParameters;
using korvane_lib::math::Pose2D;
using representations::NaoJoints;
using namespace walking_test;

namespace {

const double CYCLE = 0.02;

class Walk : public ::testing::Test {
protected:
    Walk()
        : robot(RobotPhysicalParameters::getNaoPhysicalParameters()), ik(robot),
          params(configuredWalkParams("normal-parameters.json")), walk(params, robot, &ik) {}

    // Runs the walk for a number of control cycles, counting new steps.
    int run(double seconds, double dt = CYCLE) {
        int steps = 0;
        const int cycles = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < cycles; ++i)
            steps += cycle(dt);
        return steps;
    }

    // One update; 1 when it began a new step. The odometry is accumulated into
    // the torso's pose in a fixed frame.
    int cycle(double dt = CYCLE) {
        const bool swing = walk.isLeftSwing();
        const int stop = walk.getStopState();
        walk.update(dt, joints);
        pose = OmnidirectionalWalkZMP::poseGlobal(walk.getOdometry(), pose);
        turned += walk.getOdometry().psi;
        const std::string outside = jointsOutsideRanges(joints);
        if (!outside.empty() && firstOutside.empty())
            firstOutside = outside;
        return swing != walk.isLeftSwing() || stop != walk.getStopState() ? 1 : 0;
    }

    // Feet relative to the torso of the latest update.
    Pose2D supportFootFromTorso() const { return OmnidirectionalWalkZMP::poseRelative(Pose2D(), walk.getTorso()); }
    Pose2D swingFootFromTorso() const {
        return OmnidirectionalWalkZMP::poseRelative(walk.getSwingFoot(), walk.getTorso());
    }

    RobotPhysicalParameters robot;
    InverseKinematics ik;
    OmnidirectionalWalkZMPParams params;
    OmnidirectionalWalkZMP walk;
    NaoJoints joints;
    Pose2D pose;
    double turned = 0.0; // heading change, not wrapped
    std::string firstOutside;
};

} // namespace

TEST_F(Walk, TheConfiguredSetsAreUsable) {
    for (const auto& set : configuredWalkSets()) {
        const std::string& file = set.first;
        const OmnidirectionalWalkZMPParams& p = set.second;
        EXPECT_GT(p.period, 0.1) << file;
        EXPECT_GT(p.zCom, 0.25) << file;
        EXPECT_LT(p.zCom, 0.375) << file; // a straight leg puts the torso 0.375 m above the sole
        EXPECT_GT(p.zStep, 0.0) << file;
        EXPECT_GT(p.doubleSupportRatio, 0.0) << file;
        EXPECT_LT(p.doubleSupportRatio, 1.0) << file;
        EXPECT_NEAR(p.ySeparation, robot.hipOffsetY, 0.01) << file;
    }
}

TEST_F(Walk, StandingStartPutsTheFeetBelowTheHips) {
    walk.setDesiredVelocity(Pose2D());
    walk.restart();
    walk.update(0.0, joints);
    EXPECT_DOUBLE_EQ(walk.getTZmp(), std::sqrt(params.zCom / 9.80665));
    EXPECT_DOUBLE_EQ(walk.getTorso().translation.y, -params.ySeparation);
    EXPECT_DOUBLE_EQ(walk.getSwingFoot().translation.y, -2.0 * params.ySeparation);
    EXPECT_NEAR(walk.getOdometry().translation.x, 0.0, 1e-15);
    EXPECT_NEAR(walk.getOdometry().translation.y, 0.0, 1e-15);
    EXPECT_NEAR(walk.getOdometry().psi, 0.0, 1e-15);
    const FootPose left = forwardKinematics(joints, true);
    const FootPose right = forwardKinematics(joints, false);
    EXPECT_NEAR(left.x, 0.0, 1e-9);
    EXPECT_NEAR(right.x, 0.0, 1e-9);
    EXPECT_NEAR(left.y, params.ySeparation, 1e-9);
    EXPECT_NEAR(right.y, -params.ySeparation, 1e-9);
    EXPECT_NEAR(left.h, params.zCom, 1e-9);
    EXPECT_NEAR(right.h, params.zCom, 1e-9);
    EXPECT_EQ(jointsOutsideRanges(joints), "");
}

// Stepping on the spot: the torso sways toward each support foot and back, but
// nothing moves forward, turns or drifts, and each step ends where it began.
TEST_F(Walk, ZeroVelocityStepsOnTheSpot) {
    walk.setDesiredVelocity(Pose2D());
    walk.restart();
    for (int i = 0; i < 200; ++i) {
        const int newStep = cycle();
        EXPECT_NEAR(walk.getTorso().translation.x, 0.0, 1e-12);
        EXPECT_NEAR(walk.getTorso().psi, 0.0, 1e-12);
        EXPECT_NEAR(supportFootFromTorso().translation.x, 0.0, 1e-12);
        EXPECT_NEAR(swingFootFromTorso().translation.x, 0.0, 1e-12);
        EXPECT_NEAR(std::fabs(walk.getSwingFoot().translation.y), 2.0 * params.ySeparation, 1e-12);
        // The torso stays between the feet, nearer the support foot.
        EXPECT_LE(std::fabs(walk.getTorso().translation.y), params.ySeparation + 1e-12);
        EXPECT_GT(std::fabs(walk.getTorso().translation.y), params.ySeparation / 2.0);
        if (newStep) {
            EXPECT_NEAR(std::fabs(walk.getTorsoStart().translation.y), params.ySeparation, 1e-12);
        }
    }
    EXPECT_NEAR(pose.translation.x, 0.0, 1e-9);
    EXPECT_NEAR(pose.psi, 0.0, 1e-9);
    EXPECT_LT(std::fabs(pose.translation.y), 0.02);
    EXPECT_EQ(firstOutside, "");
}

// From the standing start, the first update that advances time begins the
// first moving step (the left foot's) at once when there is a velocity to
// walk, from the feet's standing places. With nothing to walk, a stop
// requested or no time passing, the standing start's step on the spot (the
// right foot's) comes first; a velocity that arrives during that step does not
// cut it short, and an update without time (the blend into the start pose)
// leaves the decision to the next update.
TEST_F(Walk, FirstMovingStepBeginsAtOnceFromTheStandingStart) {
    const Pose2D forward(0.0, 0.3, 0.0);
    struct Case {
        const char* name;
        Pose2D first;
        bool stop;
        double firstDt;
        bool leftAfterFirst;
        Pose2D second;
        bool leftAfterSecond;
    };
    const std::vector<Case> cases = {
        {"forward", forward, false, CYCLE, true, forward, true},
        {"turning only", Pose2D(0.5, 0.0, 0.0), false, CYCLE, true, forward, true},
        {"sideways only", Pose2D(0.0, 0.0, -0.1), false, CYCLE, true, forward, true},
        {"nothing to walk, then forward", Pose2D(), false, CYCLE, false, forward, false},
        {"not a number", Pose2D(0.0, std::nan(""), 0.0), false, CYCLE, false, forward, false},
        {"stop requested", forward, true, CYCLE, false, forward, false},
        {"no time, then forward", forward, false, 0.0, false, forward, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        walk.setDesiredVelocity(c.first);
        walk.restart();
        if (c.stop)
            walk.requestStop();
        cycle(c.firstDt);
        EXPECT_EQ(c.leftAfterFirst, walk.isLeftSwing());
        EXPECT_NEAR(c.firstDt, walk.getPhaseTime(), 1e-12);
        if (c.leftAfterFirst) {
            // The right foot supports and the left one starts where it stood.
            EXPECT_NEAR(walk.getTorsoStart().translation.y, params.ySeparation, 1e-12);
            EXPECT_NEAR(walk.getSwingStart().translation.x, 0.0, 1e-12);
            EXPECT_NEAR(walk.getSwingStart().translation.y, 2.0 * params.ySeparation, 1e-12);
            EXPECT_LE(walk.getStepVelocity().translation.x, 0.2 + 1e-6);
        } else {
            // The left foot supports and the right one steps on the spot.
            EXPECT_NEAR(walk.getTorsoStart().translation.y, -params.ySeparation, 1e-12);
            EXPECT_NEAR(walk.getSwingEnd().translation.y, -2.0 * params.ySeparation, 1e-12);
            EXPECT_EQ(0.0, walk.getStepVelocity().translation.x);
        }
        walk.setDesiredVelocity(c.second);
        cycle(CYCLE);
        EXPECT_EQ(c.leftAfterSecond, walk.isLeftSwing());
    }
    EXPECT_EQ(firstOutside, "");
}

TEST_F(Walk, UpdateWithoutTimeComputesThePoseAndNoOdometry) {
    walk.setDesiredVelocity(Pose2D(0.0, 0.3, 0.0));
    walk.restart();
    run(1.03);
    const NaoJoints before = joints;
    walk.update(0.0, joints);
    EXPECT_DOUBLE_EQ(walk.getOdometry().translation.x, 0.0);
    EXPECT_DOUBLE_EQ(walk.getOdometry().translation.y, 0.0);
    EXPECT_DOUBLE_EQ(walk.getOdometry().psi, 0.0);
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
        EXPECT_NEAR(joints.getValue(static_cast<J>(i)), before.getValue(static_cast<J>(i)), 1e-12) << i;
}

// The torso advances exactly one step length (velocity times period) per step
// once the ramp has reached the requested speed, and the odometry adds up to it.
TEST_F(Walk, ForwardWalkAdvancesTheOdometryByVelocityTimesTime) {
    const double v = 0.3;
    walk.setDesiredVelocity(Pose2D(0.0, v, 0.0));
    walk.restart();
    run(4.0 * params.period);  // ramp: 0.2, then 0.3 m/s
    const Pose2D start = pose;
    const int steps = run(20 * params.period);
    EXPECT_EQ(steps, 20);
    const double advance = pose.translation.x - start.translation.x;
    EXPECT_NEAR(advance, v * 20 * params.period, 1e-9);
    EXPECT_NEAR(pose.psi, 0.0, 1e-9);
    EXPECT_LT(std::fabs(pose.translation.y), 0.02);
    EXPECT_EQ(firstOutside, "");
}

TEST_F(Walk, TurningAndSidewaysRequestsMoveWithTheirSigns) {
    struct Case {
        const char* name;
        Pose2D velocity;
    };
    const std::vector<Case> cases = {
        {"turn left", Pose2D(0.6, 0.0, 0.0)},   {"turn right", Pose2D(-0.6, 0.0, 0.0)},
        {"step left", Pose2D(0.0, 0.0, 0.15)},  {"step right", Pose2D(0.0, 0.0, -0.15)},
        {"backward", Pose2D(0.0, -0.2, 0.0)},   {"forward arc", Pose2D(0.4, 0.3, 0.0)},
    };
    for (const Case& c : cases) {
        walk.setDesiredVelocity(c.velocity);
        walk.restart();
        pose = Pose2D();
        turned = 0.0;
        firstOutside.clear();
        run(40 * params.period);
        // 40 steps at the full velocity but for the first ramp steps.
        const double seconds = 40 * params.period;
        if (c.velocity.psi != 0.0) {
            EXPECT_GT(turned * c.velocity.psi, 0.0) << c.name;
        }
        if (c.velocity.psi == 0.0) {
            EXPECT_NEAR(pose.psi, 0.0, 1e-9) << c.name;
        }
        if (c.velocity.translation.y != 0.0) {
            EXPECT_NEAR(pose.translation.y, c.velocity.translation.y * seconds, 0.05 * seconds) << c.name;
            EXPECT_NEAR(pose.translation.x, 0.0, 1e-9) << c.name;
        }
        if (c.velocity.translation.x != 0.0 && c.velocity.psi == 0.0) {
            EXPECT_NEAR(pose.translation.x, c.velocity.translation.x * seconds, 0.05 * seconds) << c.name;
        }
        if (c.velocity.translation.x == 0.0 && c.velocity.translation.y == 0.0) {
            EXPECT_LT(std::hypot(pose.translation.x, pose.translation.y), 0.05) << c.name;
            // Turning in place: at the rate asked for.
            EXPECT_NEAR(turned, c.velocity.psi * seconds, 0.05 * seconds) << c.name;
        }
        EXPECT_EQ(firstOutside, "") << c.name;
    }
}

// A turn in place accumulates the requested rate times the walking time (the
// heading is unwrapped step by step).
TEST_F(Walk, TurnRateIsReachedAndHeld) {
    const double rate = 0.5;
    walk.setDesiredVelocity(Pose2D(rate, 0.0, 0.0));
    walk.restart();
    run(2 * params.period);
    turned = 0.0;
    run(10 * params.period);
    EXPECT_NEAR(turned, rate * 10 * params.period, 0.3 * rate * params.period);
}

TEST_F(Walk, SidewaysToTheLeftMovesOnlyDuringTheLeftFootsSwing) {
    walk.setDesiredVelocity(Pose2D(0.0, 0.0, 0.2));
    walk.restart();
    for (int i = 0; i < 300; ++i) {
        if (cycle() && walk.isLeftSwing()) {
            EXPECT_GE(walk.getTorsoEnd().translation.y, params.ySeparation);
        }
    }
}

TEST_F(Walk, VelocityRampsStepByStep) {
    // The ramp alone: a set without velocity limits and with the common turn step.
    params.maxForwardSpeed = params.maxBackwardSpeed = params.maxSidewaysSpeed = params.maxTurnRate = 0.0;
    params.maxTurnRateChange = 0.0;
    walk.setWalkParams(params);
    walk.setDesiredVelocity(Pose2D(2.0, 1.0, 0.35));
    walk.restart();
    const std::vector<double> forward = {0.2, 0.4, 0.6, 0.8, 0.9, 1.0, 1.0};
    const double turnStep = 60.0 * PI / 180.0;
    for (std::size_t k = 0; k < forward.size(); ++k) {
        walk.computeNewStep();
        EXPECT_NEAR(walk.getStepVelocity().translation.x, forward[k], 1e-7) << k;
        EXPECT_NEAR(walk.getStepVelocity().translation.y, std::min(0.35, 0.1 * (k + 1)), 1e-12) << k;
        EXPECT_NEAR(walk.getStepVelocity().psi, std::min(2.0, turnStep * (k + 1)), 1e-12) << k;
    }
    walk.restart();
    walk.computeNewStep();
    EXPECT_DOUBLE_EQ(walk.getStepVelocity().translation.x, static_cast<double>(0.2f));
    EXPECT_DOUBLE_EQ(walk.getStepVelocity().psi, 1.0471975511965976);
}

// A set's own turn step bounds the turn ramp both ways, and the forward ramp
// stays as it is: from a fast forward walk, a hard turn builds up over several
// steps while the forward speed comes down.
TEST_F(Walk, SetsOwnTurnStepBoundsTheTurnRamp) {
    params.maxForwardSpeed = params.maxBackwardSpeed = params.maxSidewaysSpeed = params.maxTurnRate = 0.0;
    params.maxTurnRateChange = 0.5;
    walk.setWalkParams(params);
    walk.setDesiredVelocity(Pose2D(0.0, 1.1, 0.0));
    walk.restart();
    for (int k = 0; k < 8; ++k)
        walk.computeNewStep();
    ASSERT_NEAR(walk.getStepVelocity().translation.x, 1.1, 1e-6);
    walk.setDesiredVelocity(Pose2D(-2.6, 0.3, 0.0));
    const std::vector<double> turn = {-0.5, -1.0, -1.5, -2.0, -2.5, -2.6};
    const std::vector<double> forward = {1.0, 0.9, 0.8, 0.6, 0.4, 0.3};
    for (std::size_t k = 0; k < turn.size(); ++k) {
        walk.computeNewStep();
        EXPECT_NEAR(walk.getStepVelocity().psi, turn[k], 1e-9) << k;
        EXPECT_NEAR(walk.getStepVelocity().translation.x, forward[k], 1e-6) << k;
    }
    walk.setDesiredVelocity(Pose2D(0.0, 0.3, 0.0));
    walk.computeNewStep();
    EXPECT_NEAR(walk.getStepVelocity().psi, -2.1, 1e-9);
}

// After a stop request the current step completes, two steps on the spot follow,
// and the walk ends standing in the pose it started from.
TEST_F(Walk, StopRequestEndsInTheStartPose) {
    walk.setDesiredVelocity(Pose2D());
    walk.restart();
    NaoJoints startPose;
    walk.update(0.0, startPose);

    for (const Pose2D& velocity : {Pose2D(0.0, 0.4, 0.0), Pose2D(0.5, 0.2, 0.1), Pose2D(-0.4, -0.2, -0.1)}) {
        walk.setDesiredVelocity(velocity);
        walk.restart();
        run(3.0 + 0.37 * params.period);
        walk.requestStop();
        walk.requestStop();
        int steps = 0;
        int cycles = 0;
        while (!walk.hasStopped() && cycles < 1000) {
            steps += cycle();
            ++cycles;
        }
        ASSERT_TRUE(walk.hasStopped());
        // The rest of the current step, and two more.
        EXPECT_EQ(steps, 3);
        EXPECT_LE(cycles * CYCLE, 3 * params.period + CYCLE);
        for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
            EXPECT_NEAR(joints.getValue(static_cast<J>(i)), startPose.getValue(static_cast<J>(i)), 1e-9) << i;
        // Stopped: it stays still and reports no motion.
        run(1.0);
        EXPECT_TRUE(walk.hasStopped());
        EXPECT_DOUBLE_EQ(walk.getOdometry().translation.x, 0.0);
        EXPECT_DOUBLE_EQ(walk.getOdometry().translation.y, 0.0);
        EXPECT_DOUBLE_EQ(walk.getOdometry().psi, 0.0);
        for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
            EXPECT_NEAR(joints.getValue(static_cast<J>(i)), startPose.getValue(static_cast<J>(i)), 1e-9) << i;
    }
}

// A stop at the end of the step in progress: no steps on the spot, and the
// robot stands where that step put its feet, whatever the stop state so far.
TEST_F(Walk, StopAtStepEndEndsWithTheStepInProgress) {
    struct Case {
        const char* name;
        Pose2D velocity;
        double phase; // share of the step walked when the stop is asked for
        bool stopRequestedBefore;
    };
    const std::vector<Case> cases = {
        {"slow forward, early in the step", Pose2D(0.0, 0.1, 0.0), 0.1, false},
        {"slow forward, late in the step", Pose2D(0.0, 0.1, 0.0), 0.9, false},
        {"turning and sideways", Pose2D(0.3, 0.05, -0.05), 0.5, false},
        {"after a stop request", Pose2D(0.0, 0.2, 0.0), 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        walk.setDesiredVelocity(c.velocity);
        walk.restart();
        run(2.0);
        while (cycle() == 0) {
        }
        for (int i = 0; i < static_cast<int>(c.phase * params.period / CYCLE); ++i)
            cycle();
        if (c.stopRequestedBefore)
            walk.requestStop();
        walk.requestStopAtStepEnd();
        walk.requestStop(); // changes nothing any more
        const double left = params.period - walk.getPhaseTime();
        const Pose2D landing = walk.getSwingEnd();
        const bool leftLands = walk.isLeftSwing();
        int steps = 0;
        int cycles = 0;
        while (!walk.hasStopped() && cycles < 1000) {
            steps += cycle();
            ++cycles;
        }
        ASSERT_TRUE(walk.hasStopped());
        EXPECT_EQ(steps, 1);
        EXPECT_LE(cycles * CYCLE, left + CYCLE + 1e-9);
        // The foot that was swinging has landed where the step put it and now supports.
        EXPECT_NE(leftLands, walk.isLeftSwing());
        const Pose2D previousSupport = walk.getSwingStart();
        const Pose2D landed = OmnidirectionalWalkZMP::poseRelative(Pose2D(), landing);
        EXPECT_NEAR(previousSupport.translation.x, landed.translation.x, 1e-9);
        EXPECT_NEAR(previousSupport.translation.y, landed.translation.y, 1e-9);
        EXPECT_NEAR(previousSupport.psi, landed.psi, 1e-9);
        // Stopped, it stands with both feet where they are.
        const NaoJoints standing = joints;
        run(0.5);
        EXPECT_DOUBLE_EQ(walk.getOdometry().translation.x, 0.0);
        for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
            EXPECT_NEAR(joints.getValue(static_cast<J>(i)), standing.getValue(static_cast<J>(i)), 1e-9) << i;
        EXPECT_TRUE(firstOutside.empty()) << firstOutside;
    }
}

namespace {

struct Point {
    double x, y;
};

double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Corners of a foot's sole (0.16 m by 0.08 m around its foot point).
void addSole(const Pose2D& foot, std::vector<Point>& points) {
    const double c = std::cos(foot.psi), s = std::sin(foot.psi);
    for (double dx : {-0.08, 0.08})
        for (double dy : {-0.04, 0.04})
            points.push_back({foot.translation.x + c * dx - s * dy, foot.translation.y + s * dx + c * dy});
}

// Inside (or on) the convex hull of the points.
bool insideHull(std::vector<Point> points, const Point& p, double tolerance) {
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<Point> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t base = hull.size();
        for (const Point& q : points) {
            while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), q) <= 0)
                hull.pop_back();
            hull.push_back(q);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point& a = hull[i];
        const Point& b = hull[(i + 1) % hull.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (cross(a, b, p) / length < -tolerance)
            return false;
    }
    return true;
}

} // namespace

// The zero-moment point of the planned torso path, com - (z / g) com'', lies on
// the support foot during single support and inside the polygon of both soles
// during double support.
TEST_F(Walk, ZeroMomentPointStaysInsideTheSupportPolygon) {
    const double a = params.doubleSupportRatio / 2.0;
    const double T = params.period;
    const double tz2 = params.zCom / OmnidirectionalWalkZMP::GRAVITY;
    for (const Pose2D& velocity :
         {Pose2D(), Pose2D(0.0, 0.5, 0.0), Pose2D(0.0, -0.3, 0.0), Pose2D(0.0, 0.0, 0.3), Pose2D(1.0, 0.0, 0.0),
          Pose2D(0.5, 0.4, -0.1)}) {
        walk.setDesiredVelocity(velocity);
        walk.restart();
        for (int step = 0; step < 12; ++step) {
            walk.update(T, joints); // exactly one new step
            const Pose2D S = walk.getTorsoStart(), E = walk.getTorsoEnd();
            const double h = 1e-4;
            for (double ph = h; ph < 1.0 - h; ph += 0.005) {
                auto zmp = [&](double start, double end) {
                    const double c = walk.getCoM(ph, start, end);
                    const double acc = (walk.getCoM(ph + h, start, end) - 2.0 * c + walk.getCoM(ph - h, start, end)) /
                                       (h * T * h * T);
                    return c - tz2 * acc;
                };
                const Point p{zmp(S.translation.x, E.translation.x), zmp(S.translation.y, E.translation.y)};
                std::vector<Point> soles;
                addSole(Pose2D(), soles);
                if (ph < a - h)
                    addSole(walk.getSwingStart(), soles);
                else if (ph > 1.0 - a + h)
                    addSole(walk.getSwingEnd(), soles);
                else {
                    // Single support: right on the support foot's point.
                    EXPECT_NEAR(p.x, 0.0, 1e-4) << ph;
                    EXPECT_NEAR(p.y, 0.0, 1e-4) << ph;
                }
                EXPECT_TRUE(insideHull(soles, p, 1e-4)) << "step " << step << " ph " << ph << " zmp " << p.x
                                                         << ", " << p.y;
            }
        }
    }
}

// What decision making can ask for: the walk-velocity helper's budget law (the
// turn rate, limited to 300 deg/s, uses up its share of a translation budget of
// forward or backward and sideways limits) up to the normal walk set's limits
// of 1.1 m/s forward, 0.4 m/s backward, 0.65 m/s sideways and 2.6 rad/s turning.
std::vector<Pose2D> requestableVelocities() {
    const double forward = 1.1, backward = 0.4, sideways = 0.65, turn = 2.6, helperTurn = 5.0 * PI / 3.0;
    std::vector<Pose2D> velocities;
    for (double psi : {-turn, -turn / 2.0, 0.0, turn / 2.0, turn}) {
        const double k = 1.0 - std::fabs(psi) / helperTurn;
        for (int i = 0; i < 16; ++i) {
            const double ux = std::cos(i * PI / 8.0), uy = std::sin(i * PI / 8.0);
            const double speed = k * (ux >= 0.0 ? forward * ux : -backward * ux) + k * sideways * std::fabs(uy);
            velocities.push_back(Pose2D(psi, speed * ux, speed * uy));
        }
    }
    return velocities;
}

// Joint targets stay inside the Nao's ranges while walking at any requestable
// velocity with both configured sets, including the start and the stop.
TEST_F(Walk, JointsStayInsideTheNaosRangesThroughoutAWalk) {
    for (const auto& set : configuredWalkSets()) {
        const std::string& file = set.first;
        walk.setWalkParams(set.second);
        for (const Pose2D& velocity : requestableVelocities()) {
            walk.setDesiredVelocity(velocity);
            walk.restart();
            firstOutside.clear();
            run(3.0);
            walk.requestStop();
            run(1.0);
            EXPECT_TRUE(walk.hasStopped());
            EXPECT_EQ(firstOutside, "") << file << " velocity " << velocity.psi << " " << velocity.translation.x
                                        << " " << velocity.translation.y;
        }
    }
}

// The swing foot's path blends a cosine ramp with a straight one: share 0 is
// the cosine, share 1 a constant speed over the swing (the lowest peak
// speed); shares outside 0..1 or not a number are held to 0..1 or taken as 0.
// Every blend starts and ends where the cosine does.
TEST(WalkSwingProfile, LinearShareBlendsTheSwingRampAndKeepsItsEnds) {
    const RobotPhysicalParameters robot = RobotPhysicalParameters::getNaoPhysicalParameters();
    InverseKinematics ik(robot);
    const double ds = 0.1;
    const double a = ds / 2.0;
    struct Case {
        double share;
        double effective;
    };
    const std::vector<Case> cases = {{0.0, 0.0}, {0.5, 0.5}, {1.0, 1.0}, {-2.0, 0.0}, {3.0, 1.0}, {std::nan(""), 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        OmnidirectionalWalkZMPParams p(0.2, 0.3, 0.02, ds, 0.055, 0.5);
        p.swingLinearShare = c.share;
        OmnidirectionalWalkZMP walk(p, robot, &ik);
        walk.setDesiredVelocity(Pose2D(0.0, 0.5, 0.0));
        walk.restart();
        for (int i = 0; i < 3; ++i)
            walk.computeNewStep();
        const double x0 = walk.getSwingStart().translation.x;
        const double x1 = walk.getSwingEnd().translation.x;
        ASSERT_GT(x1 - x0, 0.05);
        NaoJoints joints;
        for (double ph : {0.0, a, 0.2, 0.35, 0.5, 0.8, 1.0 - a, 1.0}) {
            walk.computeTorsoToAttainCoM(ph, 0.0, 0.0, joints);
            const double fraction = (walk.getSwingFoot().translation.x - x0) / (x1 - x0);
            const double u = std::min(1.0, std::max(0.0, (ph - a) / (1.0 - 2.0 * a)));
            const double cosine = (1.0 - std::cos(PI * u)) / 2.0;
            EXPECT_NEAR(fraction, (1.0 - c.effective) * cosine + c.effective * u, 1e-9) << ph;
            EXPECT_TRUE(allFinite(joints)) << ph;
        }
    }
}

// The configuration is read after motion control is built, so the engine first
// exists with an all-zero set; also a set without a period, height or double
// support must give finite poses and a walk that can still be stopped.
TEST(WalkDegenerateParameters, ZeroParametersGiveFinitePosesAndTheWalkStops) {
    const RobotPhysicalParameters robot = RobotPhysicalParameters::getNaoPhysicalParameters();
    InverseKinematics ik(robot);
    const OmnidirectionalWalkZMPParams normal = configuredWalkParams("normal-parameters.json");
    struct Case {
        const char* name;
        OmnidirectionalWalkZMPParams params;
    };
    const std::vector<Case> cases = {
        {"all zero", OmnidirectionalWalkZMPParams()},
        {"zero period", OmnidirectionalWalkZMPParams(0.0, normal.zCom, normal.zStep, normal.doubleSupportRatio,
                                                     normal.ySeparation, normal.armsCompensationFactor)},
        {"zero height", OmnidirectionalWalkZMPParams(normal.period, 0.0, normal.zStep, normal.doubleSupportRatio,
                                                     normal.ySeparation, normal.armsCompensationFactor)},
        {"no double support", OmnidirectionalWalkZMPParams(normal.period, normal.zCom, normal.zStep, 0.0,
                                                           normal.ySeparation, normal.armsCompensationFactor)},
        {"huge arm factor", OmnidirectionalWalkZMPParams(normal.period, normal.zCom, normal.zStep,
                                                         normal.doubleSupportRatio, normal.ySeparation, 50.0)},
    };
    for (const Case& c : cases) {
        OmnidirectionalWalkZMP walk(c.params, robot, &ik);
        NaoJoints joints;
        walk.update(0.02, joints);
        EXPECT_TRUE(allFinite(joints)) << c.name;
        walk.setDesiredVelocity(Pose2D(0.5, 0.5, 0.1));
        walk.restart();
        for (int i = 0; i < 100; ++i) {
            walk.update(i % 3 == 0 ? 0.0 : 0.02, joints);
            ASSERT_TRUE(allFinite(joints)) << c.name << " " << i;
            ASSERT_TRUE(std::isfinite(walk.getOdometry().translation.x)) << c.name;
            ASSERT_TRUE(std::isfinite(walk.getOdometry().translation.y)) << c.name;
            ASSERT_TRUE(std::isfinite(walk.getOdometry().psi)) << c.name;
        }
        walk.requestStop();
        for (int i = 0; i < 100 && !walk.hasStopped(); ++i)
            walk.update(0.02, joints);
        EXPECT_TRUE(walk.hasStopped()) << c.name;
        EXPECT_TRUE(allFinite(joints)) << c.name;
    }
}

// A long pause between updates (cycles without a movement request, a stalled
// server) advances one step and does not carry the torso past that step.
TEST_F(Walk, LongPauseAdvancesOneBoundedStep) {
    walk.setDesiredVelocity(Pose2D(0.5, 0.5, 0.0));
    walk.restart();
    run(2.0);
    const bool swing = walk.isLeftSwing();
    walk.update(10.0, joints);
    EXPECT_NE(swing, walk.isLeftSwing());
    EXPECT_LE(walk.getPhaseTime(), params.period);
    EXPECT_LT(std::hypot(walk.getTorso().translation.x, walk.getTorso().translation.y), 0.3);
    EXPECT_LT(std::hypot(walk.getOdometry().translation.x, walk.getOdometry().translation.y), 0.3);
    EXPECT_EQ(jointsOutsideRanges(joints), "");
    // A clock that jumps back moves nothing.
    const NaoJoints before = joints;
    walk.update(-5.0, joints);
    EXPECT_NEAR(walk.getOdometry().translation.x, 0.0, 1e-12);
    EXPECT_NEAR(walk.getOdometry().translation.y, 0.0, 1e-12);
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
        EXPECT_NEAR(joints.getValue(static_cast<J>(i)), before.getValue(static_cast<J>(i)), 1e-9) << i;
}

TEST_F(Walk, ArmsSwingAgainstTheLegs) {
    walk.setDesiredVelocity(Pose2D(0.0, 0.4, 0.0));
    walk.restart();
    run(2.0 + 0.5 * params.period);
    const double xL = walk.isLeftSwing() ? swingFootFromTorso().translation.x : supportFootFromTorso().translation.x;
    const double xR = walk.isLeftSwing() ? supportFootFromTorso().translation.x : swingFootFromTorso().translation.x;
    const double f = params.armsCompensationFactor;
    EXPECT_NEAR(joints.leftShoulderPitch, PI / 2 - std::asin(f * xR / robot.armLength), 1e-12);
    EXPECT_NEAR(joints.rightShoulderPitch, PI / 2 - std::asin(f * xL / robot.armLength), 1e-12);
    EXPECT_DOUBLE_EQ(joints.leftShoulderYaw, 0.3490658503988659);
    EXPECT_DOUBLE_EQ(joints.rightShoulderYaw, -0.3490658503988659);
    EXPECT_DOUBLE_EQ(joints.leftArmRoll, -PI / 2);
    EXPECT_DOUBLE_EQ(joints.rightArmRoll, PI / 2);
}

// What the walk executes stays inside its limits: each axis as a share of its
// limit, the shares' length at most 1, a request inside left unchanged, one
// outside scaled down whole (direction and path curvature kept).
TEST(WalkVelocityLimits, RequestsAreScaledIntoTheLimits) {
    OmnidirectionalWalkZMPParams p(0.2, 0.3, 0.02, 0.2, 0.055, 0.5);
    p.maxForwardSpeed = 0.5;
    p.maxBackwardSpeed = 0.25;
    p.maxSidewaysSpeed = 0.2;
    p.maxTurnRate = 1.0;
    struct Case {
        const char* name;
        Pose2D request, expected;
    };
    const double s = 1.0 / std::sqrt(2.0);
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {"inside", Pose2D(0.3, 0.2, 0.05), Pose2D(0.3, 0.2, 0.05)},
        {"standing", Pose2D(), Pose2D()},
        {"forward too fast", Pose2D(0.0, 0.9, 0.0), Pose2D(0.0, 0.5, 0.0)},
        {"backward too fast", Pose2D(0.0, -0.9, 0.0), Pose2D(0.0, -0.25, 0.0)},
        {"sideways too fast", Pose2D(0.0, 0.0, -0.4), Pose2D(0.0, 0.0, -0.2)},
        {"turning too fast", Pose2D(5.24, 0.0, 0.0), Pose2D(1.0, 0.0, 0.0)},
        {"each axis at its limit", Pose2D(1.0, 0.5, 0.0), Pose2D(s, 0.5 * s, 0.0)},
        {"far beyond, combined", Pose2D(-10.0, 5.0, 0.0), Pose2D(-s, 0.5 * s, 0.0)},
        {"not a number", Pose2D(std::nan(""), 0.9, -inf), Pose2D(0.0, 0.5, 0.0)},
    };
    for (const Case& c : cases) {
        const Pose2D limited = p.limitVelocity(c.request);
        EXPECT_NEAR(limited.psi, c.expected.psi, 1e-12) << c.name;
        EXPECT_NEAR(limited.translation.x, c.expected.translation.x, 1e-12) << c.name;
        EXPECT_NEAR(limited.translation.y, c.expected.translation.y, 1e-12) << c.name;
    }
    // Without limits nothing changes.
    const OmnidirectionalWalkZMPParams open(0.2, 0.3, 0.02, 0.2, 0.055, 0.5);
    EXPECT_DOUBLE_EQ(open.limitVelocity(Pose2D(5.0, 2.0, -1.0)).translation.x, 2.0);
}

// Navigation asks for up to 1.2 m/s forward, 0.9 m/s backward, 0.65 m/s
// sideways and 300 deg/s of turning; with the configured sets every step's
// velocity stays inside the set's limits, so the walk never plans a step it
// cannot take.
TEST_F(Walk, ConfiguredSetsExecuteOnlyWhatTheirLimitsAllow) {
    const double turn = 5.0 * PI / 3.0;
    const std::vector<Pose2D> requests = {Pose2D(0.0, 1.2, 0.0),   Pose2D(0.0, -0.9, 0.0),
                                          Pose2D(0.0, 0.0, 0.65),  Pose2D(turn, 0.0, 0.0),
                                          Pose2D(-turn, 0.9, 0.4), Pose2D(turn / 2.0, 0.6, -0.3),
                                          Pose2D(2.6, 0.0, -0.65), Pose2D(0.0, 1.2, 0.65)};
    for (const auto& configured : configuredWalkSets()) {
        const std::string& file = configured.first;
        const OmnidirectionalWalkZMPParams& set = configured.second;
        ASSERT_GT(set.maxForwardSpeed, 0.0) << file;
        ASSERT_GT(set.maxBackwardSpeed, 0.0) << file;
        ASSERT_GT(set.maxSidewaysSpeed, 0.0) << file;
        ASSERT_GT(set.maxTurnRate, 0.0) << file;
        walk.setWalkParams(set);
        for (const Pose2D& request : requests) {
            walk.setDesiredVelocity(request);
            walk.restart();
            for (int step = 0; step < 20; ++step) {
                walk.computeNewStep();
                const Pose2D v = walk.getStepVelocity();
                const double fx = v.translation.x / (v.translation.x >= 0.0 ? set.maxForwardSpeed
                                                                             : set.maxBackwardSpeed);
                const double fy = v.translation.y / set.maxSidewaysSpeed;
                const double fpsi = v.psi / set.maxTurnRate;
                EXPECT_LE(std::sqrt(fx * fx + fy * fy + fpsi * fpsi), 1.0 + 1e-9)
                    << file << " request " << request.psi << " " << request.translation.x << " "
                    << request.translation.y << " step " << step;
            }
            // The request is kept as given; only the steps are limited.
            EXPECT_EQ(walk.getDesiredVelocity().translation.x, request.translation.x);
        }
    }
}

// The dribble line is walked at the navigation set's forward speed. Below the
// walk's forward limit the dribbler walked slower than it walks to the ball
// (0.6-0.73 against 0.74-0.77 m/s); beyond it the walk scales the whole
// request down, the sideways step with it.
TEST(ConfiguredNavigation, DribbleLineSpeedIsTheForwardLimitOfEveryNormalWalkSet) {
    boost::property_tree::ptree navigation;
    boost::property_tree::read_json(std::string(KORVANE_SOURCE_DIR) +
                                        "/configuration/core/representations/navigation_params/normal-parameters.json",
                                    navigation);
    const double forward = navigation.get<double>("max_v_forward");
    for (int type : {0, 2, 4}) {
        EXPECT_DOUBLE_EQ(configuredWalkParamsForType(type).maxForwardSpeed, forward) << "body type " << type;
    }
}
