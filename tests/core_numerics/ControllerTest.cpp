/*
 * Checks the proportional controller, the angle controller and the clock. PController multiplies
 * the error by a gain, clamps the product and keeps it as the last command; AngleController first
 * wraps the difference of two angles, then applies gain and limit. The clock is compared with the
 * system clock.
 */
#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "korvane_lib/control/AngleController.h"
#include "korvane_lib/control/PController.h"
#include "korvane_lib/utils/Clock.h"

using korvane_lib::control::AngleController;
using korvane_lib::control::PController;
using korvane_lib::utils::Clock;

namespace {
const double PI = 3.141592653589793;
}

TEST(PController, DefaultAlwaysCommandsZero) {
    PController controller;
    for (double error : {0.0, 1.0, -100.0, 1e9}) {
        EXPECT_EQ(0.0, std::abs(controller.update(error)));
    }
    EXPECT_EQ(0.0, std::abs(controller.getCommand()));
}

TEST(PController, SaturatesTheCommandSequence) {
    // Gain 2, limit 1: an error of 0.3 gives 0.6, while 0.8 gives 1.6 and is cut to 1.
    PController controller(2, 1);
    EXPECT_EQ(0.0, controller.getCommand());
    struct Step {
        double error;
        double command;
    };
    const std::vector<Step> steps = {{0.3, 0.6}, {0.8, 1.0}, {-5, -1.0}, {-0.25, -0.5}, {0.5, 1.0}};
    for (const Step &s : steps) {
        EXPECT_DOUBLE_EQ(s.command, controller.update(s.error)) << "error " << s.error;
        EXPECT_DOUBLE_EQ(s.command, controller.getCommand());
    }
    controller.update(-5);
    // New parameters do not recompute the stored command; the next update gives 10 * 1, cut to 3.
    controller.setParams(10, 3);
    EXPECT_EQ(-1.0, controller.getCommand()); // kept until the next update
    EXPECT_EQ(3.0, controller.update(1));
}

TEST(PController, NegativeSaturationCrossesTheBounds) {
    // Bounds (1, -1): above -1 gives -1, anything else 1.
    PController controller(1, -1);
    EXPECT_EQ(-1.0, controller.update(0.5));
    EXPECT_EQ(-1.0, controller.update(5));
    EXPECT_EQ(1.0, controller.update(-2));
    EXPECT_EQ(1.0, controller.update(-1));
}

TEST(AngleController, WrapsTheErrorBeforeTheGain) {
    struct Case {
        double kp, maxOutput, a, b, expected;
    };
    // The error is a - b, wrapped before the gain: 3 - (-3) = 6 becomes about -0.283.
    const std::vector<Case> cases = {
        {1, 10, 3, -3, 6 - 2 * PI},          // the short way round, not 6
        {1, 10, 0.5, 0.2, 0.3},
        {1, 10, -3, 3, -6 + 2 * PI},
        {2, 10, PI, 0, -2 * PI},             // +pi wraps to -pi
        {10, 1, 1, 0, 1},                    // saturated
        {10, 1, -1, 0, -1},
        {1, 10, 4 * PI + 0.1, 0, 0.1},       // several turns away
    };
    for (const Case &c : cases) {
        const AngleController controller(c.kp, c.maxOutput);
        EXPECT_NEAR(c.expected, controller.control(c.a, c.b), 1e-12)
            << "control(" << c.a << ", " << c.b << ")";
    }
}

TEST(Clock, ReadsTheTimeOfDayInSeconds) {
    const double before = std::chrono::duration<double>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const double first = Clock::getTime();
    // Two quick readings may be equal, so the order check allows equality.
    const double second = Clock::getTime();
    EXPECT_NEAR(before, first, 1.0);
    EXPECT_GE(second, first);
    // Sub-second resolution: the fraction is kept.
    double fraction = 0;
    // A reading may fall on a whole second, hence the retries.
    for (int i = 0; i < 100 && fraction == 0; ++i) {
        fraction = Clock::getTime() - std::floor(Clock::getTime());
    }
    EXPECT_GT(fraction, 0.0);
}
