/*
 * Checks the spline and linear interpolators against values worked out by hand and against general
 * properties. The spline tests build a curve from knots and evaluate it at, between and beyond
 * them; the linear tests blend from a start at 0 to an end at 1, for plain numbers and for whole
 * joint vectors. Both kinds are also called through the Interpolator base, so the shared interface
 * is covered too.
 */
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "korvane_lib/math/LinearInterpolator.h"
#include "korvane_lib/math/SplineInterpolator.h"
#include "korvane_lib/math/Vector2.h"
#include "representations/NaoJoints.h"

using korvane_lib::math::Interpolator;
using korvane_lib::math::LinearInterpolator;
using korvane_lib::math::SplineInterpolator;
using Point = korvane_lib::math::Vector2<double>;
using representations::NaoJoints;

// With zero curvature at both ends, the second derivative at the middle knot is -3, so the first
// segment is 1.5x - 0.5x^3. At x = 0.5 that gives 0.75 - 0.0625 = 11/16, and at x = -1 it gives
// -1.5 + 0.5 = -1.
TEST(SplineInterpolator, ArchThroughThreePoints) {
    SplineInterpolator spline({{0, 0}, {1, 1}, {2, 0}});
    struct Case {
        double x;
        double value;
    };
    const std::vector<Case> cases = {
        {0, 0}, {0.5, 11.0 / 16}, {1, 1}, {1.5, 11.0 / 16}, {2, 0},
        {-1, -1}, {3, -1}, // the end cubics continue outside the points
    };
    Interpolator<double> &asInterface = spline;
    for (const Case &c : cases) {
        EXPECT_NEAR(c.value, asInterface.interpolate(c.x), 1e-12) << "x = " << c.x;
    }
    // x1 itself is evaluated on the second segment; both segments agree there.
    EXPECT_NEAR(spline.interpolate(1.0), spline.interpolate(std::nextafter(1.0, 0.0)), 1e-12);
}

TEST(SplineInterpolator, StraightLineStaysStraightEverywhere) {
    SplineInterpolator spline({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    for (double x : {-2.0, 0.0, 0.25, 1.5, 2.75, 3.0, 4.0}) {
        EXPECT_NEAR(x, spline.interpolate(x), 1e-12) << "x = " << x;
    }
}

TEST(SplineInterpolator, FewerThanThreePointsAreRejected) {
    EXPECT_THROW(SplineInterpolator(std::vector<Point>{}), std::invalid_argument);
    EXPECT_THROW(SplineInterpolator({{0, 1}}), std::invalid_argument);
    EXPECT_THROW(SplineInterpolator({{0, 1}, {1, 2}}), std::invalid_argument);
}

// Property: on random knots (unequal widths) the spline passes through every
// point, its slope is continuous at interior knots and its curvature vanishes
// at both ends.
TEST(SplineInterpolator, InterpolatesRandomKnotsSmoothly) {
    std::mt19937 random(777u);
    // Widths of at least 0.05 keep the knots strictly increasing and leave room for the 2h = 2e-5
    // steps below.
    std::uniform_real_distribution<double> width(0.05, 1.0);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    for (int trial = 0; trial < 20; ++trial) {
        std::vector<Point> points;
        double x = value(random);
        // The knot count cycles through 3 to 10, starting at the smallest size the constructor
        // accepts.
        const int n = 3 + trial % 8;
        for (int i = 0; i < n; ++i) {
            points.emplace_back(x, value(random));
            x += width(random);
        }
        SplineInterpolator spline(points);
        const double h = 1e-5;
        for (int i = 0; i < n; ++i) {
            const double xi = points[i].x;
            EXPECT_NEAR(points[i].y, spline.interpolate(xi), 1e-10);
            if (i > 0 && i < n - 1) {
                // Second-order one-sided differences, each within one segment.
                const double left = (3 * spline.interpolate(xi) - 4 * spline.interpolate(xi - h) +
                                     spline.interpolate(xi - 2 * h)) /
                                    (2 * h);
                const double right = (-3 * spline.interpolate(xi) + 4 * spline.interpolate(xi + h) -
                                      spline.interpolate(xi + 2 * h)) /
                                     (2 * h);
                EXPECT_NEAR(left, right, 1e-4 * (1 + std::abs(left))) << "slope jump at knot " << i;
            }
        }
        // One sample lies outside the knots, on the continued end cubic, so all three belong to
        // one cubic and the central difference has no truncation error. Dividing by h * h = 1e-10
        // magnifies rounding, hence the loose tolerance.
        for (double end : {points.front().x, points.back().x}) {
            const double curvature = (spline.interpolate(end + h) - 2 * spline.interpolate(end) +
                                      spline.interpolate(end - h)) /
                                     (h * h);
            EXPECT_NEAR(0.0, curvature, 1e-2);
        }
    }
}

TEST(LinearInterpolator, BlendsNumbersAndExtrapolates) {
    LinearInterpolator<double> line(2.0, 6.0);
    struct Case {
        double t;
        double value;
    };
    // The parameter is not clamped: 2 + 4t gives 10 at t = 2 and -2 at t = -1.
    for (const Case &c : std::vector<Case>{{0, 2}, {1, 6}, {0.5, 4}, {2, 10}, {-1, -2}}) {
        EXPECT_DOUBLE_EQ(c.value, line.interpolate(c.t)) << "t = " << c.t;
    }
}

TEST(LinearInterpolator, BlendsJointVectorsJointByJoint) {
    std::vector<double> startValues;
    std::vector<double> endValues;
    // Values differ from joint to joint, so a skipped or swapped joint shows up.
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        startValues.push_back(0.1 * i);
        endValues.push_back(1.0 - 0.05 * i);
    }
    const NaoJoints start(startValues);
    const NaoJoints end(endValues);
    std::unique_ptr<Interpolator<NaoJoints>> blend =
        std::make_unique<LinearInterpolator<NaoJoints>>(start, end);
    const NaoJoints atStart = blend->interpolate(0.0);
    const NaoJoints atEnd = blend->interpolate(1.0);
    const NaoJoints mean = blend->interpolate(0.5);
    const NaoJoints beyond = blend->interpolate(2.0);
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        EXPECT_DOUBLE_EQ(startValues[i], atStart.getValue(joint));
        EXPECT_NEAR(endValues[i], atEnd.getValue(joint), 1e-15);
        EXPECT_NEAR((startValues[i] + endValues[i]) / 2, mean.getValue(joint), 1e-15);
        // At t = 2 the blend is start + 2 (end - start); for i = 4 that is 1.6 - 0.4 = 1.2.
        EXPECT_NEAR(2 * endValues[i] - startValues[i], beyond.getValue(joint), 1e-15);
    }
}
