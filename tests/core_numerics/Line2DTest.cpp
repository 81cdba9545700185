/*
 * Checks directed lines built from two points, from a point and an angle, or from coefficients,
 * against geometry worked out by hand. A line has coefficients as well as a start and an end, so
 * some queries treat it as infinite and others as the segment between its ends. Vertical, parallel
 * and zero-length lines have fixed fallback results, and some of these print a message whose exact
 * text the tests compare.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvane_lib/geometry/GeometryUtils.h"
#include "korvane_lib/geometry/Line2D.h"
#include "korvane_lib/math/Vector2.h"

using korvane_lib::geometry::GeometryUtils;
using korvane_lib::geometry::Line2D;
using Point = korvane_lib::math::Vector2<double>;

namespace {

const double PI = 3.141592653589793;

void expectPointNear(const Point &expected, const Point &actual, double tolerance = 1e-12) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

} // namespace

TEST(Line2D, ConstructionFromPointsAndFromAngle) {
    struct Case {
        const char *name;
        Line2D line;
        // The line equation is a*y + b*x + c = 0, with a on y: the horizontal y = 2 is stored as
        // 1, 0, -2 and the vertical x = 1 as 0, 1, -1.
        double a, b, c;
        Point start, end, center;
    };
    // Coefficients are scaled so that a^2 + b^2 = 1, hence 1/sqrt(2) for the diagonal. An x
    // difference of 5e-5 already counts as vertical, and c then comes from the end point's x while
    // both points are kept as given. A line built from an angle ends 100 units from its start.
    const double r = 1 / std::sqrt(2.0);
    const std::vector<Case> cases = {
        {"diagonal", Line2D(Point(0, 0), Point(2, 2)), r, -r, 0, {0, 0}, {2, 2}, {1, 1}},
        {"nearly vertical", Line2D(Point(3, 0), Point(3 + 5e-5, 5)), 0, 1, -(3 + 5e-5),
         {3, 0}, {3 + 5e-5, 5}, {3 + 2.5e-5, 2.5}},
        {"horizontal", Line2D(Point(-1, 2), Point(3, 2)), 1, 0, -2, {-1, 2}, {3, 2}, {1, 2}},
        {"angle pi/2", Line2D(Point(1, 2), PI / 2), 0, 1, -1, {1, 2}, {1, 102}, {1, 52}},
        {"angle 0", Line2D(Point(1, 2), 0.0), 1, 0, -2, {1, 2}, {101, 2}, {51, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.a, c.line.getACoefficient(), 1e-12);
        EXPECT_NEAR(c.b, c.line.getBCoefficient(), 1e-12);
        EXPECT_NEAR(c.c, c.line.getCCoefficient(), 1e-12);
        EXPECT_GE(c.line.getACoefficient(), 0.0);
        expectPointNear(c.start, c.line.getStart());
        expectPointNear(c.end, c.line.getEnd(), 1e-12);
        expectPointNear(c.center, c.line.getCenter(), 1e-12);
    }
    // The vertical line is exactly vertical (a = 0), not merely close.
    EXPECT_EQ(0.0, Line2D(Point(1, 2), PI / 2).getACoefficient());
    const Line2D none;
    // A default line has no direction; its queries give zeros.
    EXPECT_EQ(0.0, none.getACoefficient());
    EXPECT_EQ(Point(0, 0), none.getCenter());
}

TEST(Line2D, FootOfPerpendicularAndDistance) {
    const Line2D diagonal(Point(0, 0), Point(2, 2));
    // The foot on y = x is the mean of the coordinates: (2 + 0) / 2 = 1 for both, at a distance of
    // sqrt(1 + 1).
    expectPointNear(Point(1, 1), diagonal.getPointOnLineClosestTo(Point(2, 0)));
    EXPECT_NEAR(std::sqrt(2.0), diagonal.getDistanceToPoint(Point(2, 0)), 1e-12);
    // The line is infinite: the foot may lie beyond start and end.
    expectPointNear(Point(5, 5), diagonal.getPointOnLineClosestTo(Point(6, 4)));
    EXPECT_NEAR(0.0, diagonal.getDistanceToPoint(Point(-3, -3)), 1e-12);

    const Line2D vertical(Point(3, 0), Point(3, 5));
    // A vertical line has no usable slope, so this case needs the coefficient form; the foot keeps
    // the point's y.
    expectPointNear(Point(3, 7), vertical.getPointOnLineClosestTo(Point(-1, 7)));
    EXPECT_NEAR(4.0, vertical.getDistanceToPoint(Point(-1, 7)), 1e-12);

    // Coefficients too small to normalise give the origin.
    expectPointNear(Point(0, 0), Line2D(0.01, 0.01, 1).getPointOnLineClosestTo(Point(4, 4)));

    EXPECT_DOUBLE_EQ(5.0, GeometryUtils::getDistanceTo(Point(1, 1), Point(4, 5)));
}

TEST(Line2D, PointIsBetweenDirectedLines) {
    // Both lines point up, so a point is between them when it is right of the first (x > 0) and
    // left of the second (x < 2).
    const Line2D left(Point(0, 0), Point(0, 1));
    const Line2D right(Point(2, 0), Point(2, 1));
    struct Case {
        Point p;
        bool between;
    };
    const std::vector<Case> cases = {
        {{1, 0.5}, true}, {{3, 0.5}, false}, {{-1, 0.5}, false},
        {{0, 0.5}, false}, // on l1: not strictly right of it
        {{2, 0.5}, false}, // on l2
        {{1, -50}, true},  // the lines are infinite
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.between, GeometryUtils::pointIsBetweenLines(c.p, left, right))
            << "(" << c.p.x << ", " << c.p.y << ")";
    }
    // Reversing the lines' direction swaps the sides.
    const Line2D leftDown(Point(0, 1), Point(0, 0));
    const Line2D rightDown(Point(2, 1), Point(2, 0));
    // Pointing down, the right side of x = 0 is x < 0, so the same point fails until the two lines
    // are also exchanged.
    EXPECT_FALSE(GeometryUtils::pointIsBetweenLines(Point(1, 0.5), leftDown, rightDown));
    EXPECT_TRUE(GeometryUtils::pointIsBetweenLines(Point(1, 0.5), rightDown, leftDown));
}

TEST(Line2D, SegmentCrossing) {
    const Line2D a(Point(0, 0), Point(2, 2));
    // The marker value shows whether the output is written: a hit must replace it, and the misses
    // below must leave it alone.
    Point out(-7, -7);
    EXPECT_TRUE(a.intersectWithLineSeg(Line2D(Point(0, 2), Point(2, 0)), out));
    expectPointNear(Point(1, 1), out);

    struct Case {
        const char *name;
        Line2D other;
    };
    // Only a proper crossing inside both segments counts. The line through (3, 5) and (5, 3) meets
    // y = x at (4, 4), past the end at (2, 2).
    const std::vector<Case> misses = {
        {"touching at an end", Line2D(Point(2, 2), Point(4, 0))},
        {"parallel", Line2D(Point(0, 1), Point(2, 3))},
        {"crossing the line beyond the segment", Line2D(Point(3, 5), Point(5, 3))},
        {"collinear overlap", Line2D(Point(1, 1), Point(3, 3))},
    };
    for (const Case &c : misses) {
        Point untouched(-7, -7);
        EXPECT_FALSE(a.intersectWithLineSeg(c.other, untouched)) << c.name;
        EXPECT_EQ(Point(-7, -7), untouched) << c.name;
    }
}

TEST(Line2D, IntersectionsOfInfiniteLines) {
    const Line2D rising(Point(0, 0), Point(2, 2));
    const Line2D falling(Point(0, 2), Point(2, 0));
    expectPointNear(Point(1, 1), rising.getMyIntersection(falling));
    expectPointNear(Point(1, 1), rising.getIntersection(falling));
    // Parallel lines give the origin, which is also a possible real intersection, so the result
    // alone does not tell the two apart.
    expectPointNear(Point(0, 0), rising.getMyIntersection(Line2D(Point(0, 1), Point(2, 3))));

    const Line2D vertical(Point(3, -1), Point(3, 4));
    expectPointNear(Point(3, 3), rising.getMyIntersection(vertical));

    // Captures cannot be nested: each one has to be read back before the next starts.
    testing::internal::CaptureStdout();
    const Point viaSlopes = vertical.getIntersection(rising);
    EXPECT_EQ("(Line2D:getSlope): divide by zero\n", testing::internal::GetCapturedStdout());
    expectPointNear(Point(3, 3), viaSlopes);

    testing::internal::CaptureStdout();
    // A vertical line reports the fixed slope 1000 along with its message, so callers must not
    // take that value as a measured slope.
    EXPECT_EQ(1000.0, vertical.getSlope());
    EXPECT_EQ("(Line2D:getSlope): divide by zero\n", testing::internal::GetCapturedStdout());

    testing::internal::CaptureStdout();
    const Point twoVerticals = vertical.getIntersection(Line2D(Point(5, 0), Point(5, 1)));
    // The message appears once for each vertical line, and the result falls back to the origin.
    EXPECT_EQ("(Line2D:getSlope): divide by zero\n(Line2D:getSlope): divide by zero\n",
              testing::internal::GetCapturedStdout());
    EXPECT_EQ(Point(0, 0), twoVerticals);
}

TEST(Line2D, AnglesBetweenLines) {
    const Line2D rising(Point(0, 0), Point(1, 1));
    const Line2D vertical(Point(0, 0), Point(0, 1));
    const Line2D steep(Point(0, 0), Point(1, 2));    // slope 2
    const Line2D falling(Point(0, 0), Point(1, -1)); // slope -1
    EXPECT_NEAR(PI / 4, rising.getMyAngleWith(vertical), 1e-12);
    EXPECT_NEAR(PI / 4, vertical.getMyAngleWith(rising), 1e-12);
    EXPECT_EQ(0.0, vertical.getMyAngleWith(vertical));
    // The tangent is (2 - 1) / (1 + 1 * 2) = 1/3.
    EXPECT_NEAR(std::atan(1.0 / 3.0), rising.getMyAngleWith(steep), 1e-12);
    // m1 m2 < -1: the unsigned form stays positive, the signed one is negative.
    EXPECT_NEAR(std::atan(3.0), steep.getMyAngleWith(falling), 1e-12);
    // For slopes 2 and -1 the difference is 3 and 1 + m1 m2 = -1, so the quotient has size 3. The
    // expected sign is that of 1 + m1 m2, which is positive for the pair below.
    EXPECT_NEAR(-std::atan(3.0), steep.getAngleToLine(falling), 1e-12);
    EXPECT_NEAR(std::atan(1.0 / 3.0), rising.getAngleToLine(steep), 1e-12);
}

TEST(Line2D, OtherQueries) {
    const Line2D line(Point(0, 1), Point(2, 5)); // y = 2x + 1
    EXPECT_NEAR(2.0, line.getSlope(), 1e-12);
    EXPECT_NEAR(1.0, line.getYIntercept(), 1e-12);
    EXPECT_NEAR(-0.5, line.getXIntercept(), 1e-12);
    EXPECT_NEAR(7.0, line.getYGivenX(3), 1e-12);
    EXPECT_NEAR(3.0, line.getXGivenY(7), 1e-12);

    // Negation mirrors the line through the origin, turning the intercept 1 into -1 and keeping
    // the slope; it does not merely reverse the direction.
    const Line2D mirrored = -line; // y = 2x - 1
    EXPECT_NEAR(-1.0, mirrored.getYGivenX(0), 1e-12);

    // Perpendicular slopes multiply to -1, so slope 2 gives -0.5 through the given point.
    const Line2D orthogonal = line.getOrthogonalLine(Point(2, 5));
    EXPECT_NEAR(-0.5, orthogonal.getSlope(), 1e-12);
    EXPECT_NEAR(5.0, orthogonal.getYGivenX(2), 1e-12);

    const Line2D vertical(Point(3, 0), Point(3, 1));
    testing::internal::CaptureStdout();
    // A vertical line has no single y for an x, so the query prints its message and returns 0.
    EXPECT_EQ(0.0, vertical.getYGivenX(1));
    EXPECT_EQ("(Line2D::getYGivenX) Cannot calculate Y coordinate: \n",
              testing::internal::GetCapturedStdout());
    EXPECT_NEAR(3.0, vertical.getXGivenY(10), 1e-12);
    const Line2D horizontal(Point(0, 4), Point(1, 4));
    testing::internal::CaptureStdout();
    // The fallback is 0 even though y = 4 lies on the line, where every x would fit.
    EXPECT_EQ(0.0, horizontal.getXGivenY(4));
    EXPECT_EQ("(Line2D::getXGivenY) Cannot calculate X coordinate\n",
              testing::internal::GetCapturedStdout());

    const Line2D segment(Point(0, 0), Point(4, 0));
    // Here the foot is limited to the segment: x = -2 is pulled back to the start and x = 9 to the
    // end.
    expectPointNear(Point(2, 0), segment.getPointOnLineSegClosestTo(Point(2, 3)));
    expectPointNear(Point(0, 0), segment.getPointOnLineSegClosestTo(Point(-2, 3)));
    expectPointNear(Point(4, 0), segment.getPointOnLineSegClosestTo(Point(9, -1)));
    // Start and end coincide, so there is no length to divide by; the answer is that single point.
    const Line2D dot(Point(1, 1), Point(1, 1));
    expectPointNear(Point(1, 1), dot.getPointOnLineSegClosestTo(Point(5, 5)));

    // The height of 5 above the segment does not matter, only the position along it, and the end
    // at x = 4 still counts as inside.
    EXPECT_TRUE(segment.isInBetween(Point(1, 5), Point(0, 0), Point(4, 0)));
    EXPECT_TRUE(segment.isInBetween(Point(4, 5), Point(0, 0), Point(4, 0)));
    EXPECT_FALSE(segment.isInBetween(Point(5, 5), Point(0, 0), Point(4, 0)));
}
