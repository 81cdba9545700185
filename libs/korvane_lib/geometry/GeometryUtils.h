#ifndef KORVANE_LIB_GEOMETRY_GEOMETRYUTILS_H
#define KORVANE_LIB_GEOMETRY_GEOMETRYUTILS_H

#include "korvane_lib/geometry/Line2D.h"
#include "korvane_lib/math/Vector2.h"

namespace korvane_lib {
namespace geometry {

/** Plane tests on points and directed lines. */
class GeometryUtils {
public:
    /// Euclidean distance between p and q.
    static double getDistanceTo(const math::Vector2<double> &p, const math::Vector2<double> &q);

    /**
     * True when p lies strictly to the right of l1 and strictly to the left of
     * l2, each line directed from its start to its end.
     */
    static bool pointIsBetweenLines(const math::Vector2<double> &p, const Line2D &l1,
                                    const Line2D &l2);
};

} // namespace geometry
} // namespace korvane_lib

#endif
