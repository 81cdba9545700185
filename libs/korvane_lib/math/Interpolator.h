#ifndef KORVANE_LIB_MATH_INTERPOLATOR_H
#define KORVANE_LIB_MATH_INTERPOLATOR_H

namespace korvane_lib {
namespace math {

/**
 * An interpolator over values of type T, evaluated at a parameter (a fraction
 * of a step, or a time).
 */
template <typename T>
class Interpolator {
public:
    virtual ~Interpolator() = default;
    virtual T interpolate(double t) = 0;
};

} // namespace math
} // namespace korvane_lib

#endif
