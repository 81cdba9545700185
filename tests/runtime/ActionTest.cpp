/*
 * Checks how joint speeds, beam poses and say text become the text sent to the server, from a
 * single number up to a whole cycle message. A scripted decision maker and a fixed control supply
 * the input: act reads both, and getServerMessage then returns the joined text. Its order is say,
 * beam, the 22 joints, the toes if the body has them, and a closing (syn). The handshake texts
 * come from create and init instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "action/ActionImpl.h"
#include "action/BeamEffector.h"
#include "action/EffectorText.h"
#include "action/EffectorFactory.h"
#include "action/HingeJointEffector.h"
#include "control/Control.h"
#include "decision_making/DecisionMaking.h"
#include "representations/NaoJoints.h"

namespace {

using representations::NaoJoints;

// Hands out whatever a test puts in say and beam; both start as null, which means nothing is
// requested. Look and movement requests are null throughout, so act has to work without them.
class ScriptedDecisionMaking : public decision_making::DecisionMaking {
public:
    std::shared_ptr<std::string> getSayMessage() override { return say; }
    std::shared_ptr<control::LookRequest> getLookRequest() override { return nullptr; }
    std::shared_ptr<control::MovementRequest> getMovementRequest() override { return nullptr; }
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest() override { return beam; }

    std::shared_ptr<std::string> say;
    std::shared_ptr<korvane_lib::math::Pose2D> beam;
};

class FixedControl : public control::Control {
public:
    korvane_lib::math::Pose2D getWalkOdometry() override { return korvane_lib::math::Pose2D(); }
    NaoJoints& getJointsCommands() override { return joints; }
    // Fills both outputs even when it returns false, so a caller that ignored the result would
    // wrongly add (lle7 0)(rle7 0) to the message.
    bool getToeCommands(double& left, double& right) override {
        left = toes[0];
        right = toes[1];
        return hasToes;
    }

    NaoJoints joints;
    bool hasToes = false;
    double toes[2] = {0.0, 0.0};
};

// Entry i is the wire name of joint index i. The order matters, because the expected messages are
// built by walking this table.
const char* const NAMES[] = {"he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "lle1", "lle2",
                             "lle3", "lle4", "lle5", "lle6", "rae1", "rae2", "rae3", "rae4",
                             "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};

// The joint part of a message for a default NaoJoints, in which each speed is 0.
std::string zeroJoints() {
    std::string text;
    for (const char* name : NAMES)
        text += std::string("(") + name + " 0)";
    return text;
}

} // namespace

TEST(EffectorText, NumbersInShortestSixDigitForm) {
    struct Case {
        double speed;
        const char* text;
    };
    // Six significant digits, not six decimals: 123456 is written out, while 1234567 becomes
    // 1.23457e+06. Trailing zeros are dropped, 0.0001 is still written plainly, and negative zero
    // keeps its sign.
    const std::vector<Case> cases = {
        {0.0, "(he1 0)"},        {0.5, "(he1 0.5)"},          {2.0, "(he1 2)"},
        {-14.9, "(he1 -14.9)"},  {1e-6, "(he1 1e-06)"},       {-0.0, "(he1 -0)"},
        {1.0 / 3.0, "(he1 0.333333)"}, {123456789.0, "(he1 1.23457e+08)"}, {0.0001, "(he1 0.0001)"},
        {123456.0, "(he1 123456)"}, {1234567.0, "(he1 1.23457e+06)"}, {6.1395, "(he1 6.1395)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(action::HingeJointEffector("he1", c.speed).toString(), c.text) << c.speed;
}

// The integer-arithmetic form against the C library's %.6g: every binary
// exponent on both sides of the range it takes (up to where it hands over),
// random mantissas, dyadic values whose seventh digit is an exact tie (round
// half to even), values next to a rounding step and next to powers of ten.
TEST(EffectorText, SixDigitFormIsTheCLibrarys) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 generator(11);
    auto expectSame = [](double value) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.6g", value);
        // A failed ASSERT leaves only this lambda, so the loops carry on with the next value. The
        // hexadecimal form in the message gives the double exactly.
        ASSERT_EQ(expected, action::formatNumber(value)) << std::hexfloat << value;
    };
    for (int exponent = -40; exponent <= 60; ++exponent) {
        for (int i = 0; i < 3000; ++i) {
            // Puts a double together from its IEEE 754 parts: the exponent plus its bias of 1023
            // from bit 52 up, 52 random mantissa bits, and the sign bit on odd i. Exponent 0 thus
            // gives magnitudes from 1 to just below 2.
            const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                       (generator() & ((std::uint64_t(1) << 52) - 1)) |
                                       (i % 2 == 0 ? 0 : std::uint64_t(1) << 63);
            double value;
            std::memcpy(&value, &bits, sizeof value);
            expectSame(value);
        }
    }
    for (int i = 0; i < 200000; ++i) {
        // An integer from 1 to 2^24 divided by a power of two is exact in a double, so a tie here
        // is a true tie. For example 200001 / 2 = 100000.5 lies halfway between two six-digit
        // values and must go to the even one, 100000.
        const double dyadic = std::ldexp(static_cast<double>(generator() % (1u << 24) + 1), -static_cast<int>(i % 45));
        expectSame(dyadic);
        expectSame(-dyadic);
    }
    double power = 1e-11;
    for (int k = -11; k <= 16; ++k, power *= 10.0) {
        // The factors aim at places where the sixth digit rounds. At 0.9999995 times a power of
        // ten the nines carry over and the exponent changes, as when 999999.5 becomes 1e+06. From
        // each start 40 neighbouring doubles are tried, going upwards.
        for (const double near : {power, 0.999999 * power, 0.9999995 * power, 1.000005 * power, 9.999995 * power}) {
            double value = near;
            for (int step = 0; step < 40; ++step, value = std::nextafter(value, 1e300))
                expectSame(value);
        }
    }
    for (const double value : {0.0, -0.0, 100000.5, 100001.5, 999999.5, 999998.5, 1234565.0, 0.5, 1e-5, 1e-4,
                               9.31322574615478515625e-10, 1125899906842623.75, 1125899906842624.0})
        expectSame(value);
}

// x, then y, then the heading, which the server takes in degrees.
TEST(EffectorText, BeamWritesXThenYThenHeadingInDegrees) {
    // Pose2D takes the heading first but the text puts it last: 1.5 * 180 / pi = 85.9437.
    EXPECT_EQ(action::BeamEffector(korvane_lib::math::Pose2D(1.5, 2.0, -3.0)).toString(), "(beam 2 -3 85.9437)");
    EXPECT_EQ(action::BeamEffector(korvane_lib::math::Pose2D(-M_PI / 2.0, -14.9, 0.0)).toString(), "(beam -14.9 0 -90)");
    EXPECT_EQ(action::BeamEffector(korvane_lib::math::Pose2D()).toString(), "(beam 0 0 0)");
}

TEST(ActionStage, HandshakeMessages) {
    action::ActionImpl action;
    action.create(0);
    EXPECT_EQ(action.getServerMessage(), "(scene rsg/agent/nao/nao_hetero.rsg 0)(syn)");
    // The same object is used again, so each handshake call must replace the earlier text and not
    // add to it.
    action.create(4);
    EXPECT_EQ(action.getServerMessage(), "(scene rsg/agent/nao/nao_hetero.rsg 4)(syn)");
    action.init(7, "Korvane");
    EXPECT_EQ(action.getServerMessage(), "(init (unum 7)(teamname Korvane))(syn)");
}

TEST(ActionStage, CycleMessages) {
    struct Case {
        const char* name;
        std::shared_ptr<std::string> say;
        std::shared_ptr<korvane_lib::math::Pose2D> beam;
        std::string expected;
    };
    // A null say pointer writes nothing, while an empty string still gives "(say )".
    const std::vector<Case> cases = {
        {"nothing requested", nullptr, nullptr, zeroJoints() + "(syn)"},
        {"beam only", nullptr, std::make_shared<korvane_lib::math::Pose2D>(0.0, -14.9, 0.0),
         "(beam -14.9 0 0)" + zeroJoints() + "(syn)"},
        {"say and beam", std::make_shared<std::string>("AbC+/9"),
         std::make_shared<korvane_lib::math::Pose2D>(1.5, 2.0, -3.0),
         "(say AbC+/9)(beam 2 -3 85.9437)" + zeroJoints() + "(syn)"},
        {"empty say text", std::make_shared<std::string>(""), nullptr, "(say )" + zeroJoints() + "(syn)"},
    };
    // One ActionImpl serves all rows, so anything left over would show: the last row has no beam
    // but follows one that has.
    action::ActionImpl action;
    FixedControl control;
    for (const Case& c : cases) {
        ScriptedDecisionMaking decisionMaking;
        decisionMaking.say = c.say;
        decisionMaking.beam = c.beam;
        action.act(decisionMaking, control);
        EXPECT_EQ(action.getServerMessage(), c.expected) << c.name;
    }
}

TEST(ActionStage, ToeCommandsFollowTheJointsOnlyForABodyWithToes) {
    FixedControl control;
    ScriptedDecisionMaking decisionMaking;
    action::ActionImpl action;
    action.act(decisionMaking, control);
    EXPECT_EQ(action.getServerMessage(), zeroJoints() + "(syn)");
    control.hasToes = true;
    control.toes[0] = -6.1395;
    control.toes[1] = 0.25;
    // The second round with the same input shows that toe commands do not pile up from cycle to
    // cycle.
    for (int round = 0; round < 2; ++round) {
        action.act(decisionMaking, control);
        EXPECT_EQ(action.getServerMessage(), zeroJoints() + "(lle7 -6.1395)(rle7 0.25)(syn)") << round;
    }
}

TEST(ActionStage, JointCommandsInIndexOrderWithTheirNames) {
    FixedControl control;
    // Speeds run from 0.25 for index 0 to 5.5 for index 21, all different, so two swapped joints
    // change the message.
    for (int i = 0; i < 22; ++i)
        control.joints.setValue(static_cast<NaoJoints::HINGE_JOINTS>(i), (i + 1) * 0.25);
    ScriptedDecisionMaking decisionMaking;
    action::ActionImpl action;
    action.act(decisionMaking, control);
    std::string expected;
    for (int i = 0; i < 22; ++i) {
        std::ostringstream speed;
        // A default stream also writes up to six significant digits, and multiples of 0.25 in this
        // range need at most three, so both sides agree.
        speed << (i + 1) * 0.25;
        expected += std::string("(") + NAMES[i] + " " + speed.str() + ")";
    }
    EXPECT_EQ(action.getServerMessage(), expected + "(syn)");

    // A second cycle replaces the first message completely.
    decisionMaking.beam = std::make_shared<korvane_lib::math::Pose2D>();
    control.joints = NaoJoints();
    action.act(decisionMaking, control);
    EXPECT_EQ(action.getServerMessage(), "(beam 0 0 0)" + zeroJoints() + "(syn)");
}

TEST(ActionStage, FactoryJoinsEffectorsAndAlwaysEndsWithSyn) {
    action::EffectorFactory factory;
    EXPECT_EQ(factory.toString(), "(syn)");
    factory.addSayEffector("hi");
    factory.addInitEffector(3, "Team A");
    EXPECT_EQ(factory.toString(), "(say hi)(init (unum 3)(teamname Team A))(syn)");
    // Asking again must give the same text: toString does not use up the effectors, and clear is
    // what empties the factory.
    EXPECT_EQ(factory.toString(), "(say hi)(init (unum 3)(teamname Team A))(syn)");
    factory.clear();
    EXPECT_EQ(factory.toString(), "(syn)");
}
