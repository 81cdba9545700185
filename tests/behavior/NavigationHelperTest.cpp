/*
 * Pins the numbers of two velocity limiters and of the heading controller. The helper tests run a
 * default-built helper, whose results follow the limits checked in the first test: turn rate is
 * limited first, and its unused share scales what is left for walking. The Behavior test feeds its
 * limiter from the shared normalParams instead, so it overwrites them and puts them back at the
 * end. Poses are written angle first, then x and y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "korvane_lib/math/MathUtils.h"
#include "representations/NavigationParams.h"

using decision_making::behavior::Behavior;
using decision_making::behavior::NavigationHelper;
using decision_making::behavior::NavigationHelperParams;
using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;

namespace {

const double DEG = M_PI / 180.0;

struct LimitCase {
    const char* name;
    Pose2D request;
    Pose2D expected;
};

TEST(NavigationHelperTest, DefaultParameters) {
    NavigationHelperParams p = NavigationHelperParams::getDefaultParams();
    EXPECT_DOUBLE_EQ(1.2, p.maxForwardSpeed);
    EXPECT_DOUBLE_EQ(0.9, p.maxBackwardSpeed);
    EXPECT_DOUBLE_EQ(0.65, p.maxSidewaysSpeed);
    EXPECT_NEAR(5.0 * M_PI / 3.0, p.maxTurnRate, 1e-12);
    EXPECT_DOUBLE_EQ(M_PI, p.headingGain);
}

TEST(NavigationHelperTest, LimitLawTable) {
    const double diag = std::sqrt(0.5);
    // The translation budget depends on direction: the x and y limits are weighted by the cosine
    // and sine of the requested way. At 45 degrees that gives about 1.308, so each component comes
    // out at about 0.925, above the pure sideways limit of 0.65.
    const double budget45 = (1.2 + 0.65) * diag;
    const std::vector<LimitCase> cases = {
        {"forward within budget", Pose2D(0, 0.5, 0), Pose2D(0, 0.5, 0)},
        {"forward over budget", Pose2D(0, 3.0, 0), Pose2D(0, 1.2, 0)},
        {"backward over budget", Pose2D(0, -3.0, 0), Pose2D(0, -0.9, 0)},
        {"sideways over budget", Pose2D(0, 0, -2.0), Pose2D(0, 0, -0.65)},
        {"diagonal forward-left", Pose2D(0, 10, 10), Pose2D(0, budget45 * diag, budget45 * diag)},
        {"half turn halves budget", Pose2D(150 * DEG, 3.0, 0), Pose2D(150 * DEG, 0.6, 0)},
        {"full turn leaves nothing", Pose2D(300 * DEG, 3.0, 1.0), Pose2D(300 * DEG, 0, 0)},
        {"turn cut to limit", Pose2D(-400 * DEG, 3.0, 1.0), Pose2D(-300 * DEG, 0, 0)},
        {"zero translation", Pose2D(0.1, 0, 0), Pose2D(0.1, 0, 0)},
    };
    NavigationHelper helper;
    for (const LimitCase& c : cases) {
        Pose2D request = c.request;
        Pose2D result = helper.saturateWalkVelocity(request);
        EXPECT_NEAR(c.expected.psi, result.psi, 1e-9) << c.name;
        EXPECT_NEAR(c.expected.translation.x, result.translation.x, 1e-9) << c.name;
        EXPECT_NEAR(c.expected.translation.y, result.translation.y, 1e-9) << c.name;
        // The argument is left untouched.
        EXPECT_EQ(c.request.translation.x, request.translation.x) << c.name;
    }
}

TEST(NavigationHelperTest, DirectionIsKeptWhileSpeedShrinks) {
    NavigationHelper helper;
    Pose2D result = helper.saturateWalkVelocity(Pose2D(0.5, 4.0, -3.0));
    // Both components must shrink by one common factor. Clamping each on its own would give (1.2,
    // -0.65) and swing the direction from about -0.64 to -0.50 rad.
    EXPECT_NEAR(std::atan2(-3.0, 4.0), std::atan2(result.translation.y, result.translation.x), 1e-12);
    EXPECT_LT(result.translation.length(), 5.0);
}

TEST(NavigationHelperTest, ControlAngleWrapsAndLimits) {
    NavigationHelper helper;
    EXPECT_NEAR(M_PI * 0.1, helper.controlAngle(0.1, 0.0), 1e-12);
    // +3 against -3 is a short turn of about -0.28 rad, not +6 rad.
    EXPECT_NEAR(M_PI * MathUtils::normalizeAngle(6.0), helper.controlAngle(3.0, -3.0), 1e-12);
    // An error of 2.0 rad times the gain of pi would be about 6.28 rad/s, so the 300-degree limit
    // (about 5.24) applies.
    EXPECT_NEAR(300 * DEG, helper.controlAngle(1.5, -0.5), 1e-12);
    EXPECT_NEAR(-300 * DEG, helper.controlAngle(-1.5, 0.5), 1e-12);
}

TEST(BehaviorTest, EmptyRequestBeforeBehaveAndNormalLimitCases) {
    Behavior behavior;
    EXPECT_FALSE(behavior.getMovementRequest());

    // A copy, not a reference: p below aliases the static set, and other tests in the same program
    // would see the changed limits without the restore.
    representations::NavigationParams saved = representations::NavigationParams::normalParams;
    representations::NavigationParams& p = representations::NavigationParams::normalParams;
    p.max_v_forward = 1.0;
    p.max_v_backward = 0.5;
    p.max_vy = 0.4;
    p.max_vpsi = 3.0;
    p.low_vpsi_factor = 0.25;
    p.low_v_forward_factor = 0.5;
    p.low_v_backward_factor = 0.5;
    p.low_vy_factor = 0.5;

    using V = korvane_lib::math::Vector3<double>;
    struct Case {
        V in;
        V out;
    };
    // Tenths and thirtieths are of the configured maximum, not of the request: a turn of 0.5
    // becomes 0.3 or 0.1 because max_vpsi is 3.0. The last row stays below maximum times low
    // factor on each axis (0.5, 0.2 and 0.75).
    const std::vector<Case> cases = {
        {V(2.0, 2.0, 2.0), V(0.1, 0.04, 2.0)},     // dominant turn
        {V(-2.0, 2.0, 0.0), V(-0.5, 0.04, 0.0)},   // backward
        {V(-2.0, 1.0, 0.5), V(-0.5, 0.04, 0.3)},   // backward, turn cut to a tenth
        {V(2.0, 1.0, 0.5), V(1.0, 0.04, 0.1)},     // forward, turn cut to a thirtieth
        {V(0.3, 1.0, 0.5), V(0.1, 0.4, 0.3)},      // sideways dominant
        {V(0.3, 0.1, 0.5), V(0.3, 0.1, 0.5)},      // slow: unchanged
    };
    for (const Case& c : cases) {
        V r = behavior.saturateWalkVelocity(c.in);
        EXPECT_NEAR(c.out.x, r.x, 1e-12);
        EXPECT_NEAR(c.out.y, r.y, 1e-12);
        EXPECT_NEAR(c.out.z, r.z, 1e-12);
    }
    representations::NavigationParams::normalParams = saved;
}

} // namespace
