#ifndef KORVANE_LIB_GEOMETRY_LINE2D_H
#define KORVANE_LIB_GEOMETRY_LINE2D_H

#include "korvane_lib/math/Vector2.h"

namespace korvane_lib {
namespace geometry {

/**
 * A line of the plane, a*y + b*x + c = 0 (note: a multiplies y, b multiplies x),
 * that also remembers the two points it was built from and their midpoint.
 * Lines built from points or from a position and an angle are normalised:
 * a^2 + b^2 = 1 with a >= 0 (a = 0 exactly for a vertical line).
 */
class Line2D {
public:
    Line2D();
    Line2D(double a, double b, double c);
    Line2D(const math::Vector2<double> &p1, const math::Vector2<double> &p2);
    /// The line through position with direction angle (radians); end is 100 m along it.
    Line2D(const math::Vector2<double> &position, const double &angle);

    void makeLineFromTwoPoints(math::Vector2<double> p1, math::Vector2<double> p2);
    void makeLineFromPositionAndAngle(math::Vector2<double> position, double angle);

    const math::Vector2<double> &getStart() const;
    const math::Vector2<double> &getEnd() const;
    const math::Vector2<double> &getCenter() const;

    double getACoefficient() const;
    double getBCoefficient() const;
    double getCCoefficient() const;

    /// -b/a; 1000 (with a message on standard output) for a vertical line.
    double getSlope() const;
    double getYIntercept() const;
    double getXIntercept() const;
    double getYGivenX(double x) const;
    double getXGivenY(double y) const;

    /// The mirror image through the origin, (a, b, -c).
    Line2D operator-() const;
    /// The line through p perpendicular to this one.
    Line2D getOrthogonalLine(math::Vector2<double> p) const;

    /// The common point of the two lines; (0, 0) when nearly parallel.
    math::Vector2<double> getMyIntersection(Line2D other) const;
    /// The common point computed from the slopes; (0, 0) for equal slopes.
    math::Vector2<double> getIntersection(Line2D other) const;
    /// The angle between the two lines in [0, pi/2].
    double getMyAngleWith(Line2D other) const;
    /// The signed form of getMyAngleWith.
    double getAngleToLine(Line2D other) const;

    /// The foot of the perpendicular from p onto the infinite line.
    math::Vector2<double> getPointOnLineClosestTo(math::Vector2<double> p) const;
    /// The point of the segment from start to end closest to p.
    math::Vector2<double> getPointOnLineSegClosestTo(math::Vector2<double> p) const;
    /// The distance from p to the infinite line.
    double getDistanceToPoint(math::Vector2<double> p) const;
    /**
     * Whether the segments start-end of both lines cross strictly inside both;
     * the crossing point goes to out only then.
     */
    bool intersectWithLineSeg(Line2D other, math::Vector2<double> &out) const;
    /// Whether the foot of the perpendicular from p lies between q1 and q2.
    bool isInBetween(math::Vector2<double> p, math::Vector2<double> q1,
                     math::Vector2<double> q2) const;

private:
    void setFromTwoPoints(const math::Vector2<double> &p1, const math::Vector2<double> &p2);

    double a;
    double b;
    double c;
    math::Vector2<double> start;
    math::Vector2<double> end;
    bool fromTwoPoints;
    math::Vector2<double> center;
};

} // namespace geometry
} // namespace korvane_lib

#endif
