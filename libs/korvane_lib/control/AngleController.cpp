/*
 * Turns the difference of two angles into a bounded command; with kp 2 and maxOutput 3, a wrapped
 * error of 2 gives 4, cut to 3.
 */
#include "korvane_lib/control/AngleController.h"

#include "korvane_lib/math/MathUtils.h"

namespace korvane_lib {
namespace control {

AngleController::AngleController(double kp, double maxOutput) : kp(kp), maxOutput(maxOutput) {
}

double AngleController::control(double a, double b) const {
    return math::MathUtils::saturate(kp * math::MathUtils::normalizeAngle(a - b), -maxOutput,
                                     maxOutput);
}

} // namespace control
} // namespace korvane_lib
