#ifndef DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYINTERPOLATOR_H
#define DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYINTERPOLATOR_H

#include <memory>
#include <vector>

#include "korvane_lib/geometry/DelaunayTriangulation.h"
#include "korvane_lib/geometry/Vector2D.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

/**
 * One formation: the players' places for every sample ball position, and the
 * triangulation of those ball positions (vertex i is sample i). The places for
 * any ball position are blended linearly from the three samples at the corners
 * of the triangle that holds the ball, so they move continuously with it.
 */
class DelaunayInterpolator {
public:
    static constexpr int PLACES = 11;

    DelaunayInterpolator(std::unique_ptr<korvane_lib::geometry::DelaunayTriangulation>&& triangulation,
                         std::vector<std::vector<korvane_lib::geometry::Vector2D>> predefinedPositions);
    virtual ~DelaunayInterpolator() = default;

    DelaunayInterpolator(const DelaunayInterpolator&) = delete;
    DelaunayInterpolator& operator=(const DelaunayInterpolator&) = delete;

    /**
     * The eleven places (index i for agent number i + 1) for the ball at this
     * field position. The ball is first clamped to the field and every place
     * is clamped to it too. A ball outside every triangle gives eleven (0, 0).
     */
    std::vector<korvane_lib::geometry::Vector2D> interpolate(korvane_lib::math::Vector2<double> ball);

    /** True when the (clamped) ball position lies in some triangle. */
    bool covers(korvane_lib::math::Vector2<double> ball);

private:
    std::vector<std::vector<korvane_lib::geometry::Vector2D>> predefinedPositions;
    std::unique_ptr<korvane_lib::geometry::DelaunayTriangulation> triangulation;
};

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making

#endif
