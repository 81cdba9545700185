#ifndef KORVANE_LIB_MATH_MVTOOLS_H
#define KORVANE_LIB_MATH_MVTOOLS_H

namespace korvane_lib {
namespace math {

/**
 * Near-zero and near-infinity tests on fixed thresholds: 1e-18 and 1e18 (as
 * single-precision floats) for float and double, 0 and 2147483647 for int.
 */
class MVTools {
public:
    static bool isNearZero(float x);
    static bool isNearZero(double x);
    static bool isNearZero(int x);

    static bool isNearPosZero(float x);
    static bool isNearPosZero(int x);
    static bool isNearNegZero(float x);
    static bool isNearNegZero(int x);

    static bool isNearInf(float x);
    static bool isNearInf(int x);
    static bool isNearPosInf(float x);
    static bool isNearPosInf(int x);
    static bool isNearNegInf(float x);
    static bool isNearNegInf(int x);

    static float getMaxPosFloat();
    static float getMinPosFloat();
    static float getMaxExpFloat();
    static int getMaxPosInt();
    static int getMinPosInt();

    /// True only for the default single-precision quiet NaN bit pattern.
    static bool isNaN(float x);
};

}  // namespace math
}  // namespace korvane_lib

#endif
