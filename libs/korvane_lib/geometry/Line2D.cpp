/*
 * Keeps a line in two forms, the coefficients of a*y + b*x + c = 0 and a start and end point, and
 * answers intersection, angle, distance and projection queries. Building from points or from a
 * position and angle goes through setFromTwoPoints, which fills both forms. Slope, intercept,
 * angle and projection queries read the coefficients and see an infinite line, while
 * getPointOnLineSegClosestTo and intersectWithLineSeg read only start and end. A line made from
 * bare coefficients, as getOrthogonalLine and negation return, gets no end points from them.
 */
#include "korvane_lib/geometry/Line2D.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "korvane_lib/geometry/GeometryUtils.h"

namespace korvane_lib {
namespace geometry {

using math::Vector2;

namespace {

// Below this x difference two points make a vertical line.
constexpr double VERTICAL_EPSILON = 1e-4;
// Below this |determinant| two lines count as parallel.
constexpr double PARALLEL_EPSILON = 0.001;
// Length of the direction segment of a position-and-angle line, in metres.
constexpr double DIRECTION_LENGTH = 100.0;

double cross(const Vector2<double> &u, const Vector2<double> &v) {
    return u.x * v.y - u.y * v.x;
}

double dot(const Vector2<double> &u, const Vector2<double> &v) {
    return u.x * v.x + u.y * v.y;
}

} // namespace

Line2D::Line2D() : a(0.0), b(0.0), c(0.0), fromTwoPoints(false) {
}

Line2D::Line2D(double a, double b, double c) : a(a), b(b), c(c), fromTwoPoints(false) {
}

Line2D::Line2D(const Vector2<double> &p1, const Vector2<double> &p2) : Line2D() {
    makeLineFromTwoPoints(p1, p2);
}

Line2D::Line2D(const Vector2<double> &position, const double &angle) : Line2D() {
    makeLineFromPositionAndAngle(position, angle);
}

void Line2D::setFromTwoPoints(const Vector2<double> &p1, const Vector2<double> &p2) {
    if (std::fabs(p2.x - p1.x) < VERTICAL_EPSILON) {
        // The exact 0.0 matters because getSlope, the intercepts and getIntersection test a with
        // ==. Two equal points also end up here, as a vertical line through p2.x.
        a = 0.0;
        b = 1.0;
        c = -p2.x;
    } else {
        const double e = (p1.y - p2.y) / (p2.x - p1.x); // the negated slope
        // Dividing by d makes a^2 + b^2 = 1. For (0, 0) and (3, 4), e is -4/3 and d is 5/3, so a =
        // 0.6, b = -0.8 and c = 0.
        const double d = std::sqrt(e * e + 1.0);
        a = 1.0 / d;
        b = e / d;
        c = (-p2.y - p2.x * e) / d;
    }
    start = p1;
    end = p2;
    center = Vector2<double>((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0);
}

void Line2D::makeLineFromTwoPoints(Vector2<double> p1, Vector2<double> p2) {
    setFromTwoPoints(p1, p2);
    fromTwoPoints = true;
}

void Line2D::makeLineFromPositionAndAngle(Vector2<double> position, double angle) {
    const Vector2<double> p2(position.x + DIRECTION_LENGTH * std::cos(angle),
                             position.y + DIRECTION_LENGTH * std::sin(angle));
    setFromTwoPoints(position, p2);
    fromTwoPoints = false;
}

const Vector2<double> &Line2D::getStart() const { return start; }
const Vector2<double> &Line2D::getEnd() const { return end; }
const Vector2<double> &Line2D::getCenter() const { return center; }

double Line2D::getACoefficient() const { return a; }
double Line2D::getBCoefficient() const { return b; }
double Line2D::getCCoefficient() const { return c; }

double Line2D::getSlope() const {
    if (a == 0.0) {
        std::cout << "(Line2D:getSlope): divide by zero" << std::endl;
        return 1000.0;
    }
    return -b / a;
}

double Line2D::getYIntercept() const {
    if (a == 0.0) {
        return -c;
    }
    return -c / a;
}

double Line2D::getXIntercept() const {
    if (b == 0.0) {
        return -c;
    }
    return -c / b;
}

double Line2D::getYGivenX(double x) const {
    if (a == 0.0) {
        std::cout << "(Line2D::getYGivenX) Cannot calculate Y coordinate: " << std::endl;
        return 0.0;
    }
    return -(b * x + c) / a;
}

double Line2D::getXGivenY(double y) const {
    if (b == 0.0) {
        std::cout << "(Line2D::getXGivenY) Cannot calculate X coordinate" << std::endl;
        return 0.0;
    }
    return -(a * y + c) / b;
}

Line2D Line2D::operator-() const {
    return Line2D(a, b, -c);
}

Line2D Line2D::getOrthogonalLine(Vector2<double> p) const {
    // Swapping a and b with one sign change turns the line by 90 degrees, and the last term makes
    // p satisfy the new equation.
    return Line2D(b, -a, a * p.x - b * p.y);
}

Vector2<double> Line2D::getMyIntersection(Line2D other) const {
    // For normalised lines |d| is the sine of the angle between them, so the cut-off is about
    // 0.001 rad; otherwise it scales with the coefficients.
    const double d = a * other.b - other.a * b;
    if (std::fabs(d) <= PARALLEL_EPSILON) {
        return Vector2<double>(0.0, 0.0);
    }
    return Vector2<double>((other.a * c - a * other.c) / d, (b * other.c - other.b * c) / d);
}

Vector2<double> Line2D::getIntersection(Line2D other) const {
    const double m1 = getSlope();
    const double m2 = other.getSlope();
    if (m1 == m2) {
        return Vector2<double>(0.0, 0.0);
    }
    double x;
    double y;
    // Two vertical lines share the slope 1000 and have already returned, so at most one a is zero
    // from here on.
    if (a == 0.0) {
        x = -c / b;
        y = -(other.b * x + other.c) / other.a;
    } else if (other.a == 0.0) {
        x = -other.c / other.b;
        y = -(b * x + c) / a;
    } else {
        x = (other.c * a - c * other.a) / (other.a * b - other.b * a);
        y = -(c + b * x) / a;
    }
    return Vector2<double>(x, y);
}

double Line2D::getMyAngleWith(Line2D other) const {
    return std::fabs(getAngleToLine(other));
}

double Line2D::getAngleToLine(Line2D other) const {
    const bool thisVertical = std::fabs(a) <= VERTICAL_EPSILON;
    const bool otherVertical = std::fabs(other.a) <= VERTICAL_EPSILON;
    if (thisVertical && otherVertical) {
        return 0.0;
    }
    if (thisVertical) {
        return std::atan(std::fabs(other.a / other.b));
    }
    if (otherVertical) {
        return std::atan(std::fabs(a / b));
    }
    const double m1 = -b / a;
    const double m2 = -other.b / other.a;
    // The sign comes from m1 * m2 + 1: slopes 2 and -2 give atan(4 / -3), about -0.93. Slopes 1
    // and -1 divide by zero, and the infinite quotient gives pi/2.
    return std::atan(std::fabs(m2 - m1) / (m1 * m2 + 1.0));
}

Vector2<double> Line2D::getPointOnLineClosestTo(Vector2<double> p) const {
    // This is -1 for a normalised line; it nears zero only when a and b both do, leaving no
    // direction to project along.
    const double n = -a * a - b * b;
    if (std::fabs(n) <= PARALLEL_EPSILON) {
        return Vector2<double>(0.0, 0.0);
    }
    const double e = p.x * a - p.y * b;
    return Vector2<double>((c * b - a * e) / n, (b * e + a * c) / n);
}

Vector2<double> Line2D::getPointOnLineSegClosestTo(Vector2<double> p) const {
    const Vector2<double> d = end - start;
    // The floor on the divisor covers a zero-length segment, where t becomes 0 and start is
    // returned. The clamp below keeps the result on the segment: from (0, 0) to (10, 0), p = (12,
    // 3) gives t = 1.2, cut to 1.
    double t = dot(p - start, d) / std::max(dot(d, d), 1e-10);
    t = std::min(std::max(t, 0.0), 1.0);
    return start + d * t;
}

double Line2D::getDistanceToPoint(Vector2<double> p) const {
    return GeometryUtils::getDistanceTo(p, getPointOnLineClosestTo(p));
}

bool Line2D::intersectWithLineSeg(Line2D other, Vector2<double> &out) const {
    const Vector2<double> r = end - start;
    const Vector2<double> s = other.end - other.start;
    const double den = cross(r, s);
    if (std::fabs(den) < 1e-10) {
        return false;
    }
    // Solves start + r * t = other.start + s * u. For (0, 0)-(2, 2) and (0, 2)-(2, 0), den is -8
    // and t = u = 0.5, so out is (1, 1). Segments that merely touch at an end are rejected.
    const Vector2<double> qp = other.start - start;
    const double t = cross(qp, s) / den;
    if (!(t > 0.0 && t < 1.0)) {
        return false;
    }
    const double u = cross(qp, r) / den;
    if (!(u > 0.0 && u < 1.0)) {
        return false;
    }
    out = start + r * t;
    return true;
}

bool Line2D::isInBetween(Vector2<double> p, Vector2<double> q1, Vector2<double> q2) const {
    const Vector2<double> f = getPointOnLineClosestTo(p);
    const double span = (q1 - q2).length();
    // With q1 and q2 on this line, a foot beyond one end is farther than span from the other; the
    // ends themselves count as between.
    return span >= (f - q1).length() && span >= (f - q2).length();
}

} // namespace geometry
} // namespace korvane_lib
