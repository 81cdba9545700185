#include "korvane_lib/geometry/GeometryUtils.h"

#include <cmath>

namespace korvane_lib {
namespace geometry {

namespace {

// Positive when p is left of the line directed from its start to its end.
double side(const Line2D &l, const math::Vector2<double> &p) {
    const math::Vector2<double> &s = l.getStart();
    const math::Vector2<double> &t = l.getEnd();
    return (t.x - s.x) * (p.y - s.y) - (t.y - s.y) * (p.x - s.x);
}

} // namespace

double GeometryUtils::getDistanceTo(const math::Vector2<double> &p,
                                    const math::Vector2<double> &q) {
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool GeometryUtils::pointIsBetweenLines(const math::Vector2<double> &p, const Line2D &l1,
                                        const Line2D &l2) {
    return side(l1, p) < 0 && side(l2, p) > 0;
}

} // namespace geometry
} // namespace korvane_lib
