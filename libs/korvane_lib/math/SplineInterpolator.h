#ifndef KORVANE_LIB_MATH_SPLINEINTERPOLATOR_H
#define KORVANE_LIB_MATH_SPLINEINTERPOLATOR_H

#include <vector>

#include "korvane_lib/math/Interpolator.h"
#include "korvane_lib/math/Vector2.h"

namespace korvane_lib {
namespace math {

/**
 * Natural cubic spline through (x, y) points with x strictly increasing:
 * second derivative zero at both ends. Outside [x0, x(n-1)] the end cubics
 * continue. Equal x values give a zero interval width and non-finite values.
 */
class SplineInterpolator : public Interpolator<double> {
public:
    /**
     * Builds the spline. Throws std::invalid_argument for fewer than three
     * points: a natural cubic needs at least one interior point to carry a
     * second derivative.
     */
    explicit SplineInterpolator(std::vector<Vector2<double>> points);
    ~SplineInterpolator() override = default;

    /// The spline's value at x.
    double interpolate(double x) override;

private:
    std::vector<double> widths;            // 0, then x1 - x0, x2 - x1, ...
    std::vector<Vector2<double>> points;   // the given points
    std::vector<double> secondDerivatives; // at each point; first and last 0
};

} // namespace math
} // namespace korvane_lib

#endif
