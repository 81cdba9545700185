#include "control/walking/ZMPGait.h"

#include <algorithm>
#include <cmath>

#include "korvane_lib/math/MathUtils.h"

using korvane_lib::math::MathUtils;

namespace control {
namespace walking {

namespace {

const double PI = 3.14159265358979323846;

// Real parameter sets are far above this fraction of the period (about 0.7).
const double MIN_TIME_CONSTANT_FRACTION = 1.0 / 50.0;

// sinh(u) / u, 1 at u = 0.
double sinhc(double u) {
    return std::fabs(u) < 1e-8 ? 1.0 : std::sinh(u) / u;
}

} // namespace

double ZMPGait::centerOfMass(double ph, double period, double transferTime, double transferFraction,
                             double timeConstant, double start, double end) {
    const double T = period;
    const double T1 = transferTime;
    const double a = transferFraction;
    const double tz = std::max(timeConstant, T * MIN_TIME_CONSTANT_FRACTION);
    const double ET = std::exp(T / tz);

    // tz * m1 * sinh(-T1 / tz) with m1 = -start / T1, written so that a zero
    // transfer time (an instantaneous shift of the zero-moment point) is its
    // limit instead of 0 / 0; the same for c2 with m2 = end / T1.
    const double c1 = start * sinhc(T1 / tz);
    const double c2 = end * sinhc(T1 / tz);
    const double aP = (c2 - c1 / ET) / (ET - 1.0 / ET);
    const double aN = (c1 * ET - c2) / (ET - 1.0 / ET);

    double com = aP * std::exp(ph * T / tz) + aN * std::exp(-ph * T / tz);
    if (T1 > 0.0) {
        const double m1 = -start / T1;
        const double m2 = end / T1;
        if (ph < a)
            com += m1 * T * (ph - a) - m1 * tz * std::sinh(T * (ph - a) / tz);
        else if (ph > 1.0 - a)
            com += m2 * T * (ph - (1.0 - a)) - m2 * tz * std::sinh(T * (ph - (1.0 - a)) / tz);
    }
    return com;
}

double ZMPGait::cosineRamp(double fraction, double margin) {
    if (fraction < margin)
        return 0.0;
    if (fraction < 1.0 - margin)
        return (1.0 - std::cos(PI * (fraction - margin) / (1.0 - 2.0 * margin))) / 2.0;
    return 1.0;
}

double ZMPGait::armAngle(double factor, double x, double armLength) {
    if (!(armLength > 0.0))
        return PI / 2.0;
    return PI / 2.0 - std::asin(MathUtils::clamp(factor * x / armLength, -1.0, 1.0));
}

} // namespace walking
} // namespace control
