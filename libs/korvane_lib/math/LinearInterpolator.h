#ifndef KORVANE_LIB_MATH_LINEARINTERPOLATOR_H
#define KORVANE_LIB_MATH_LINEARINTERPOLATOR_H

#include "korvane_lib/math/Interpolator.h"

namespace korvane_lib {
namespace math {

/**
 * Linear blend from start to end: start + (end - start) * t. T needs only
 * T + T, T - T and T * double (plain numbers, joint vectors, ...). t is not
 * limited to [0, 1], so values outside continue the line.
 */
template <typename T>
class LinearInterpolator : public Interpolator<T> {
public:
    LinearInterpolator(T start, T end) : start(start), end(end) {}
    ~LinearInterpolator() override = default;

    T interpolate(double t) override { return start + (end - start) * t; }

private:
    T start;
    T end;
};

} // namespace math
} // namespace korvane_lib

#endif
