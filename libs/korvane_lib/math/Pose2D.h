#ifndef KORVANE_LIB_MATH_POSE2D_H
#define KORVANE_LIB_MATH_POSE2D_H

#include "korvane_lib/math/Vector2.h"

namespace korvane_lib {
namespace math {

/**
 * A planar pose: rotation psi (radians) and translation (metres). Also used
 * as a walk velocity (psi the turn rate, x forward, y sideways) and as the
 * beam pose. Composition is left to the code that uses poses.
 */
class Pose2D {
public:
    double psi;
    Vector2<double> translation;

    Pose2D() : psi(0.0), translation(0.0, 0.0) {}
    Pose2D(double psi, double x, double y) : psi(psi), translation(x, y) {}
    Pose2D(double psi, const Vector2<double>& translation) : psi(psi), translation(translation) {}
};

}  // namespace math
}  // namespace korvane_lib

#endif
