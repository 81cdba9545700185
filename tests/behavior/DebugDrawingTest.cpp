/*
 * Checks the debug lines of three behaviours as they arrive at a viewer over UDP. Each case places
 * the agent and the ball in a TestWorld and runs its behaviour; Roboviz::endCycle() ends the
 * drawing cycle, and RobovizViewerModel rebuilds the visible shapes from the datagrams on the
 * loopback port. Once three buffer swaps have arrived, the lines are compared with the case in
 * number, colour, length and place. Viewer, behaviour factory and Roboviz's agent name are shared,
 * so the cases run in turn, each under its own agent number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BehaviorTestSupport.h"
#include "RobovizViewerModel.h"
#include "decision_making/behavior/BasicBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/GoalieBehavior.h"
#include "decision_making/behavior/KickBehavior.h"
#include "utils/roboviz/Roboviz.h"

using behavior_test::TestWorld;
using decision_making::behavior::BehaviorFactory;
using korvane_lib::math::Vector2;
using test_support::RobovizViewerModel;
using utils::roboviz::Roboviz;

namespace {

// Static, so that the address handed to the behaviours stays valid after the test, and a case's
// run and check work with the same factory.
BehaviorFactory& factory() {
    static BehaviorFactory instance;
    return instance;
}

struct Line {
    Vector2<double> from;
    double fromZ;
    Vector2<double> to;
    double toZ;
    double thickness;
    RobovizViewerModel::Bytes colour;
};

// The seven numbers are start x, y, z, end x, y, z and thickness. The shape must be of kind 1: a
// circle, for one, carries only four numbers, and the indexing here is unchecked.
Line asLine(const RobovizViewerModel::Shape& shape) {
    const std::vector<float>& n = shape.numbers;
    return {{n[0], n[1]}, n[2], {n[3], n[4]}, n[5], n[6], shape.colour};
}

// What the behaviours draw, as a viewer shows it after each cycle: every
// line in its colour and long enough to be seen; the place markers stand
// upright.
TEST(DebugDrawingTest, BehavioursDrawWhatAViewerShowsEachCycle) {
    RobovizViewerModel viewer;
    if (!viewer.listen())
        GTEST_SKIP() << "UDP port 32769 on 127.0.0.1 is taken";
    const std::string team = "DrawingTest";

    // run is repeated in every drawing cycle, so it sets the whole scene each time. colours gives
    // the expected lines in drawing order and thereby their number; check is called only once that
    // number is confirmed, and may index the lines up to it.
    struct Case {
        const char* behaviour;
        int agent;
        std::string set;
        std::function<void(TestWorld&)> run;
        std::vector<RobovizViewerModel::Bytes> colours;
        std::function<void(const std::vector<Line>&, TestWorld&)> check;
    };
    // Coordinates travel as six characters, which leaves -13.00 only two decimals, hence the
    // tolerance of 0.01 for the place. Both ends must share the same ground point, so the line's
    // whole length is its height.
    const auto upright = [](const Line& line, const Vector2<double>& at, double height) {
        EXPECT_NEAR(line.from.x, at.x, 0.01);
        EXPECT_NEAR(line.from.y, at.y, 0.01);
        EXPECT_NEAR((line.to - line.from).length(), 0.0, 1e-6);
        EXPECT_NEAR(line.fromZ, 0.0, 1e-6);
        EXPECT_NEAR(line.toZ, height, 1e-6);
    };
    const std::vector<Case> cases = {
        {"goalkeeper's place",
         1,
         "animated",
         [](TestWorld& w) {
             w.setSelf(0.0, -13.0, 0.5);
             w.setBall(-10.0, 5.0);
             decision_making::behavior::GoalieBehavior(&factory()).calculatePosition(w.modeling);
         },
         {{20, 20, 20}, {200, 20, 20}},
         [&](const std::vector<Line>& lines, TestWorld& w) {
             // Computed afresh from the world as the last run left it, so the expected place
             // follows the behaviour's own calculation instead of a fixed number.
             const auto place = decision_making::behavior::GoalieBehavior(&factory()).calculatePosition(w.modeling);
             EXPECT_NEAR(lines[0].from.x, -13.0, 0.01);
             EXPECT_NEAR(lines[0].to.x, place.translation.x, 0.01);
             EXPECT_NEAR(lines[0].to.y, place.translation.y, 0.01);
             EXPECT_EQ(lines[1].thickness, 3.0);
             upright(lines[1], place.translation, 0.5);
         }},
        {"basic behaviour's own place",
         9,
         "animated",
         [](TestWorld& w) {
             w.setSelf(0.0, -3.0, 2.0);
             w.setBall(1.0, 1.0);
             factory().getBasicBehavior()->behave(w.modeling);
         },
         {{255, 255, 255}},
         [&](const std::vector<Line>& lines, TestWorld&) { upright(lines[0], Vector2<double>(-3.0, 2.0), 1.0); }},
        {"kick approach",
         10,
         "animated.line",
         [](TestWorld& w) {
             w.setSelf(0.0, -1.0, 0.5);
             w.setBall(0.0, 0.0);
             auto* kick = factory().getKickBehavior();
             kick->setTarget(Vector2<double>(10.0, 2.0));
             kick->behave(w.modeling);
         },
         {{200, 200, 100}, {200, 0, 200}, {200, 200, 100}, {200, 100, 100}, {200, 0, 100}},
         [&](const std::vector<Line>& lines, TestWorld&) { upright(lines[0], Vector2<double>(10.0, 2.0), 0.5); }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TestWorld w(c.agent);
        w.cycle(1.0);
        Roboviz::setAgent(team, c.agent);
        // The closing dot keeps agent 1 apart from agent 10: "DrawingTest.1." does not occur in
        // "DrawingTest.10.animated".
        const std::string prefix = team + "." + std::to_string(c.agent) + ".";
        // Drawing pauses for a while after a datagram nobody received (other
        // tests draw without a viewer): cycles run until three were shown.
        std::size_t swaps = 0;
        // The upper bound ends the test with a failed swap count, instead of an endless loop, when
        // nothing arrives.
        for (int cycle = 0; cycle < 2000 && swaps < 3; ++cycle) {
            c.run(w);
            Roboviz::endCycle();
            // A datagram counts as a swap when its first command begins with byte 0. Reading that
            // byte needs no size check, since a datagram containing the non-empty prefix cannot be
            // empty.
            for (const RobovizViewerModel::Bytes& datagram :
                 viewer.apply(RobovizViewerModel::naming(viewer.receiveWaiting(), prefix)))
                swaps += datagram[0] == 0 ? 1 : 0;
        }
        ASSERT_EQ(swaps, 3u);
        // The message is evaluated only on failure, when there is a first error to print. Errors
        // accumulate over the cases, as the viewer is shared.
        EXPECT_TRUE(viewer.errors.empty()) << viewer.errors.front();
        // Looking up an unknown set creates an empty one, which passes here; the line count below
        // catches that case.
        EXPECT_TRUE(viewer.sets[prefix + c.set].hidden.empty());

        std::vector<Line> lines;
        // A swap replaces the shown shapes instead of adding to them, so after three cycles of two
        // lines there are still two.
        for (const RobovizViewerModel::Shape& shape : viewer.shown(prefix + c.set)) {
            ASSERT_EQ(shape.kind, 1);
            lines.push_back(asLine(shape));
        }
        ASSERT_EQ(lines.size(), c.colours.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].colour, c.colours[i]) << "line " << i;
            const Vector2<double> across = lines[i].to - lines[i].from;
            // Combines ground length and height, so an upright marker passes too: 0 along the
            // ground and 0.5 up gives 0.5.
            EXPECT_GT(std::hypot(across.length(), lines[i].toZ - lines[i].fromZ), 0.1) << "line " << i;
        }
        c.check(lines, w);
    }
    // The agent name is set through a static call and would otherwise carry over into tests that
    // run later in this program.
    Roboviz::setAgent("", 0);
}

} // namespace
