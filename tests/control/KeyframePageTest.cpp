// Keyframe pages and the player: timing of the transition and playing phases,
// linear, spline and composite pages, mirroring.

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/KeyframePlayer.h"
#include "control/keyframe/LinearKeyframePage.h"
#include "control/keyframe/SplineKeyframePage.h"

namespace {

using namespace control::keyframe;
using control_test::uniform;
using control_test::value;
using representations::NaoJoints;

std::shared_ptr<KeyframeStep> step(NaoJoints joints, double duration) {
    auto s = std::make_shared<KeyframeStep>();
    s->getJoints() = joints;
    s->getDuration() = duration;
    return s;
}

// A pose whose left and right sides differ, so that mirroring shows.
NaoJoints sided(double left, double right) {
    NaoJoints joints;
    joints.leftHipPitch = left;
    joints.leftKneePitch = 2 * left;
    joints.leftHipRoll = left / 2;
    joints.rightHipPitch = right;
    joints.rightKneePitch = 2 * right;
    joints.rightHipRoll = right / 2;
    return joints;
}

template <typename Page>
std::shared_ptr<Page> makePage(const std::vector<std::pair<NaoJoints, double>>& steps, double speedRate) {
    auto page = std::make_shared<Page>();
    for (const auto& s : steps)
        page->addStep(step(s.first, s.second));
    page->setSpeedRate(speedRate);
    page->setName("p");
    page->init();
    page->reset();
    return page;
}

#define expectJoints(...) do { SCOPED_TRACE(__LINE__); expectJointsAt(__VA_ARGS__); } while (0)
void expectJointsAt(const NaoJoints& actual, const NaoJoints& expected, double tolerance = 1e-9) {
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
        EXPECT_NEAR(value(actual, j), value(expected, j), tolerance) << NaoJoints::getLabel(static_cast<NaoJoints::HINGE_JOINTS>(j));
}

TEST(LinearKeyframePage, BlendsFromThePerceivedPoseThenReachesEachStepAtItsStartTime) {
    const NaoJoints a = uniform(0.2), b = uniform(0.6), c = uniform(-0.4);
    auto page = makePage<LinearKeyframePage>({{a, 0.5}, {b, 1.0}, {c, 1.0}}, 1.0);
    EXPECT_DOUBLE_EQ(page->getMovementTime(), 2.0); // the first step's duration is the transition
    // Measured in server convention; the page works on it times the direction signs.
    NaoJoints measured = uniform(0.1);
    const NaoJoints fixed = measured * NaoJoints::getNaoDirectionsFixing();

    expectJoints(page->getDesiredJoints(measured, 10.0, false), fixed);
    expectJoints(page->getDesiredJoints(measured, 10.25, false), fixed + (a - fixed) * 0.5);
    EXPECT_FALSE(page->hasFinished());
    expectJoints(page->getDesiredJoints(measured, 10.5, false), a);
    struct Sample {
        double time;
        NaoJoints expected;
        bool finished;
    };
    const std::vector<Sample> samples = {
        {11.0, a + (b - a) * 0.5, false}, {11.5, b, false}, {11.75, b + (c - b) * 0.25, false},
        {12.5, c, true},                 {14.0, c, true},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        expectJoints(page->getDesiredJoints(measured, s.time, false), s.expected);
        EXPECT_EQ(page->hasFinished(), s.finished);
    }
}

TEST(LinearKeyframePage, SpeedRateScalesPageTime) {
    const NaoJoints a = uniform(0.0), b = uniform(1.0), c = uniform(2.0);
    auto page = makePage<LinearKeyframePage>({{a, 0.0}, {b, 1.0}, {c, 1.0}}, 2.0);
    NaoJoints measured;
    // A first step of duration 0 is reached at the first call.
    expectJoints(page->getDesiredJoints(measured, 0.0, false), a);
    expectJoints(page->getDesiredJoints(measured, 0.25, false), uniform(0.5));
    expectJoints(page->getDesiredJoints(measured, 0.5, false), b);
    expectJoints(page->getDesiredJoints(measured, 0.75, false), uniform(1.5));
    EXPECT_FALSE(page->hasFinished());
    expectJoints(page->getDesiredJoints(measured, 1.0, false), c);
    EXPECT_TRUE(page->hasFinished());
}

TEST(LinearKeyframePage, EdgeStepsAndReset) {
    NaoJoints measured;
    auto single = makePage<LinearKeyframePage>({{uniform(0.3), 0.4}}, 1.0);
    EXPECT_DOUBLE_EQ(single->getMovementTime(), 0.0);
    EXPECT_TRUE(single->hasFinished()); // finished before its first call

    // A step of duration 0 after the first: the output jumps to it, no division by zero.
    auto jump = makePage<LinearKeyframePage>({{uniform(0.0), 0.0}, {uniform(1.0), 0.0}, {uniform(2.0), 1.0}}, 1.0);
    jump->getDesiredJoints(measured, 0.0, false);
    expectJoints(jump->getDesiredJoints(measured, 0.0, false), uniform(1.0));
    expectJoints(jump->getDesiredJoints(measured, 0.5, false), uniform(1.5));

    // reset: the next play starts with a new transition, output the first step.
    jump->getDesiredJoints(measured, 5.0, false);
    EXPECT_TRUE(jump->hasFinished());
    jump->reset();
    EXPECT_FALSE(jump->hasFinished());
    expectJoints(jump->getDesiredJoints(measured, 20.0, false), uniform(0.0));
    expectJoints(jump->getDesiredJoints(measured, 20.5, false), uniform(1.5));
}

TEST(KeyframePage, InvertedPlayMirrorsTheStepsButNotThePerceivedPose) {
    const NaoJoints a = sided(-0.4, -0.1), b = sided(-0.8, 0.2);
    auto plain = makePage<LinearKeyframePage>({{a, 1.0}, {b, 1.0}}, 1.0);
    auto mirrored = makePage<LinearKeyframePage>({{a, 1.0}, {b, 1.0}}, 1.0);
    NaoJoints measured = sided(0.1, 0.3);
    const NaoJoints fixed = measured * NaoJoints::getNaoDirectionsFixing();

    mirrored->getDesiredJoints(measured, 0.0, true);
    const NaoJoints mirroredA = NaoJoints::getSimetricPositions(a);
    expectJoints(mirrored->getDesiredJoints(measured, 0.5, true), fixed + (mirroredA - fixed) * 0.5);
    // Mirrored: the left leg does what the right leg did and vice versa.
    EXPECT_NEAR(mirroredA.leftHipPitch, a.rightHipPitch, 1e-12);
    EXPECT_NEAR(mirroredA.rightHipPitch, a.leftHipPitch, 1e-12);
    EXPECT_NEAR(mirroredA.leftHipRoll, -a.rightHipRoll, 1e-12);

    plain->getDesiredJoints(measured, 0.0, false);
    for (double t : {1.0, 1.3, 1.7, 2.0, 3.0}) {
        SCOPED_TRACE(t);
        const NaoJoints expected = NaoJoints::getSimetricPositions(plain->getDesiredJoints(measured, t, false));
        expectJoints(mirrored->getDesiredJoints(measured, t, true), expected);
    }
}

TEST(SplineKeyframePage, PassesThroughEveryStepAtItsStartTimeAndIsSmooth) {
    const NaoJoints a = uniform(0.0), b = uniform(1.0), c = uniform(0.5), d = uniform(-0.5);
    auto page = makePage<SplineKeyframePage>({{a, 0.0}, {b, 1.0}, {c, 1.0}, {d, 2.0}}, 1.0);
    NaoJoints measured;
    page->getDesiredJoints(measured, 100.0, false);
    for (auto sample : std::vector<std::pair<double, double>>{{1.0, 1.0}, {2.0, 0.5}, {4.0, -0.5}}) {
        SCOPED_TRACE(sample.first);
        EXPECT_NEAR(value(page->getDesiredJoints(measured, 100.0 + sample.first, false), 8), sample.second, 1e-9);
    }
    // Between steps the spline is not the straight line, but it stays finite.
    page->reset();
    page->getDesiredJoints(measured, 0.0, false);
    const double mid = value(page->getDesiredJoints(measured, 0.5, false), 8);
    EXPECT_TRUE(std::isfinite(mid));
    EXPECT_GT(std::fabs(mid - 0.5), 1e-3);
}

TEST(SplineKeyframePage, CoincidentStepsAndShortPagesStayFinite) {
    NaoJoints measured;
    // Two steps at one start time: the spline gets the later one there.
    auto coincident =
        makePage<SplineKeyframePage>({{uniform(0.0), 0.0}, {uniform(1.0), 1.0}, {uniform(2.0), 0.0}, {uniform(0.0), 1.0}}, 1.0);
    coincident->getDesiredJoints(measured, 0.0, false);
    for (double t : {0.25, 0.5, 1.0, 1.5, 1.9}) {
        const double v = value(coincident->getDesiredJoints(measured, t, false), 3);
        EXPECT_TRUE(std::isfinite(v)) << t;
    }
    EXPECT_NEAR(value(coincident->getDesiredJoints(measured, 1.0, false), 3), 2.0, 1e-9);
    // Too few distinct times for a cubic: the page moves linearly.
    auto two = makePage<SplineKeyframePage>({{uniform(0.0), 0.0}, {uniform(1.0), 1.0}}, 1.0);
    two->getDesiredJoints(measured, 0.0, false);
    expectJoints(two->getDesiredJoints(measured, 0.25, false), uniform(0.25));
}

TEST(ComplexKeyframePage, PlaysSubPagesInOrderWithTheirFlagsAndRates) {
    const NaoJoints a = sided(-0.2, 0.1), b = sided(-0.6, 0.3);
    auto first = makePage<LinearKeyframePage>({{a, 0.0}, {b, 1.0}}, 1.0);
    auto second = makePage<LinearKeyframePage>({{b, 0.0}, {a, 1.0}}, 1.0);
    ComplexKeyframePage page;
    page.addPage(first, false, 1.0);
    page.addPage(second, true, 2.0);
    page.setSpeedRate(1.0);
    page.init();
    EXPECT_DOUBLE_EQ(page.getMovementTime(), 2.0);
    page.reset();
    NaoJoints measured;

    expectJoints(page.getDesiredJoints(measured, 0.0, false), NaoJoints()); // first call: all zero
    expectJoints(page.getDesiredJoints(measured, 0.02, false), a);
    expectJoints(page.getDesiredJoints(measured, 0.52, false), a + (b - a) * 0.5);
    expectJoints(page.getDesiredJoints(measured, 1.02, false), b);
    EXPECT_FALSE(page.hasFinished());
    // The second sub-page: mirrored, twice as fast (its time is the absolute time times 2).
    expectJoints(page.getDesiredJoints(measured, 1.04, false), NaoJoints::getSimetricPositions(b));
    expectJoints(page.getDesiredJoints(measured, 1.29, false),
                 NaoJoints::getSimetricPositions(b + (a - b) * 0.5));
    // A mirrored request mirrors the first entry and undoes the second's mirror (exclusive or).
    page.reset();
    page.getDesiredJoints(measured, 0.0, true);
    expectJoints(page.getDesiredJoints(measured, 0.0, true), NaoJoints::getSimetricPositions(a));
    page.getDesiredJoints(measured, 1.0, true);
    expectJoints(page.getDesiredJoints(measured, 1.02, true), b);
    page.getDesiredJoints(measured, 2.0, true);
    EXPECT_FALSE(page.hasFinished()); // the index moves on at the call after the sub-page ends
    const NaoJoints last = page.getDesiredJoints(measured, 2.02, true);
    EXPECT_TRUE(page.hasFinished());
    expectJoints(last, a); // the last output is kept
}

TEST(KeyframePlayer, SetPageResetsThePreviousPageAndRejectsUnknownNames) {
    KeyframePlayer player("folder");
    control_test::Tree tree;
    auto branch = control_test::keyframeBranch({
        {"a.json", R"({"name": "a", "speedRate": 1, "interpolator": "linear", "steps": [{"delta": 0}, {"neckYaw": 1, "delta": 1}]})"},
        {"b.json", R"({"name": "b", "speedRate": 1, "interpolator": "linear", "steps": [{"delta": 0.5}]})"},
    });
    player.setParameter(*branch);
    EXPECT_EQ(player.getCurrentPage(), nullptr);
    NaoJoints measured;
    EXPECT_NO_THROW(player.getDesiredJoints(measured, 0.0, false)); // no page yet: zeros

    player.setPage("a");
    KeyframePage* a = player.getCurrentPage();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), "a");
    player.getDesiredJoints(measured, 0.0, false);
    player.getDesiredJoints(measured, 2.0, false);
    EXPECT_TRUE(a->hasFinished());

    EXPECT_THROW(player.setPage("missing"), std::out_of_range);
    EXPECT_EQ(player.getCurrentPage(), a); // the current page stays
    EXPECT_TRUE(a->hasFinished());
    EXPECT_FALSE(player.hasPage("missing"));

    player.setPage("b");
    EXPECT_FALSE(a->hasFinished()); // reset when it stopped being current
    player.setPage("a");
    EXPECT_EQ(player.getCurrentPage(), a);
}

} // namespace
