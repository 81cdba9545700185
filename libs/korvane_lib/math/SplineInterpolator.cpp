/*
 * Fits a natural cubic spline once, in the constructor, and evaluates it on demand. The
 * constructor solves a tridiagonal system for the second derivatives at the points; interpolate
 * finds the segment for x and combines its two end values with its two second derivatives,
 * changing no stored state.
 */
#include "korvane_lib/math/SplineInterpolator.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "korvane_lib/math/MathUtils.h"

namespace korvane_lib {
namespace math {

SplineInterpolator::SplineInterpolator(std::vector<Vector2<double>> givenPoints)
    : widths{0.0}, points(std::move(givenPoints)), secondDerivatives{0.0, 0.0} {
    const std::size_t n = points.size();
    if (n < 3) {
        throw std::invalid_argument("SplineInterpolator: a natural cubic spline needs at least "
                                    "three points, got " +
                                    std::to_string(n));
    }
    // widths[i] belongs to the segment ending at point i; the leading 0 only keeps the indices
    // aligned.
    for (std::size_t i = 1; i < n; ++i) {
        widths.push_back(points[i].x - points[i - 1].x);
    }

    // Equations for the interior second derivatives M1 .. M(n-2), M0 = M(n-1) = 0.
    const std::size_t m = n - 2;
    std::vector<double> sub(m), diagonal(m), super(m), rhs(m);
    // Row k makes the slopes agree at point k + 1. For (0,0), (1,1), (2,0) the single row is 4 M1
    // = 6 (-1 - 1), so M1 = -3. Strictly increasing x makes the diagonal dominant, which a solver
    // without pivoting needs.
    for (std::size_t k = 0; k < m; ++k) {
        const double h1 = widths[k + 1];
        const double h2 = widths[k + 2];
        sub[k] = h1;
        diagonal[k] = 2.0 * (h1 + h2);
        super[k] = h2;
        rhs[k] = 6.0 * ((points[k + 2].y - points[k + 1].y) / h2 -
                        (points[k + 1].y - points[k].y) / h1);
    }
    sub[0] = 0.0;
    super[m - 1] = 0.0;
    const std::vector<double> interior = MathUtils::tridiagonalSolution(sub, diagonal, super, rhs);
    // Inserting between the two initial zeros gives one entry per point.
    secondDerivatives.insert(secondDerivatives.begin() + 1, interior.begin(), interior.end());
}

double SplineInterpolator::interpolate(double x) {
    const std::size_t n = points.size();
    // The first segment also serves x left of x1, the last every x right of x(n-2).
    std::size_t k = n - 1;
    if (x < points[1].x) {
        k = 1;
    } else {
        for (std::size_t i = 2; i < n; ++i) {
            if (x < points[i].x) {
                k = i;
                break;
            }
        }
    }
    // Each end weight vanishes at the opposite end, so the curve passes through the points. In the
    // example above, x = 0.5 gives 0.75 - 0.0625 = 0.6875.
    const double h = widths[k];
    const double c = points[k].x - x;
    const double a = x - points[k - 1].x;
    const double m0 = secondDerivatives[k - 1];
    const double m1 = secondDerivatives[k];
    return (points[k - 1].y / h - m0 * h / 6.0) * c + (points[k].y / h - m1 * h / 6.0) * a +
           (m0 * c * c * c + m1 * a * a * a) / (6.0 * h);
}

} // namespace math
} // namespace korvane_lib
