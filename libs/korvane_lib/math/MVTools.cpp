/*
 * Classifies numbers as near zero, near infinity or NaN by comparing them with the fixed bounds
 * below, which the getters also hand out. The bounds are exclusive, so a float equal to 1e18f is
 * not yet near infinity. A NaN fails each range test, since comparisons with it are false.
 */
#include "korvane_lib/math/MVTools.h"

#include <cstring>
#include <limits>

namespace korvane_lib {
namespace math {

namespace {
const float MIN_POS_FLOAT = 1e-18f;
const float MAX_POS_FLOAT = 1e18f;
const float MAX_EXP_FLOAT = 41.4465f;  // ln(1e18)
const int MIN_POS_INT = 0;
const int MAX_POS_INT = 2147483647;
}  // namespace

bool MVTools::isNearZero(float x) { return -MIN_POS_FLOAT < x && x < MIN_POS_FLOAT; }

bool MVTools::isNearZero(double x) {
    // The float bound is widened rather than written as a double literal, so both overloads use
    // the same threshold.
    const double m = static_cast<double>(MIN_POS_FLOAT);
    return -m < x && x < m;
}

bool MVTools::isNearZero(int x) { return -MIN_POS_INT < x && x < MIN_POS_INT; }

// Negative zero compares equal to 0.0f, so either zero passes both this test and isNearNegZero.
bool MVTools::isNearPosZero(float x) { return 0.0f <= x && x < MIN_POS_FLOAT; }

bool MVTools::isNearPosZero(int x) { return 0 <= x && x < MIN_POS_INT; }

bool MVTools::isNearNegZero(float x) { return -MIN_POS_FLOAT < x && x <= 0.0f; }

bool MVTools::isNearNegZero(int x) { return -MIN_POS_INT < x && x <= 0; }

bool MVTools::isNearInf(float x) { return x < -MAX_POS_FLOAT || x > MAX_POS_FLOAT; }

bool MVTools::isNearInf(int x) {
    // Compared in 64 bits: the negated bound is representable there.
    const long long value = x;
    return value < -static_cast<long long>(MAX_POS_INT) || value > MAX_POS_INT;
}

bool MVTools::isNearPosInf(float x) { return x > MAX_POS_FLOAT; }

bool MVTools::isNearPosInf(int x) { return x > MAX_POS_INT; }

bool MVTools::isNearNegInf(float x) { return x < -MAX_POS_FLOAT; }

bool MVTools::isNearNegInf(int x) {
    const long long value = x;
    // With a 32-bit int, only -2147483648 lies below the negated bound.
    return value < -static_cast<long long>(MAX_POS_INT);
}

float MVTools::getMaxPosFloat() { return MAX_POS_FLOAT; }

float MVTools::getMinPosFloat() { return MIN_POS_FLOAT; }

float MVTools::getMaxExpFloat() { return MAX_EXP_FLOAT; }

int MVTools::getMaxPosInt() { return MAX_POS_INT; }

int MVTools::getMinPosInt() { return MIN_POS_INT; }

bool MVTools::isNaN(float x) {
    static const float nan = std::numeric_limits<float>::quiet_NaN();
    // The bits are compared because a NaN is unequal to itself under ==.
    return std::memcmp(&x, &nan, sizeof(float)) == 0;
}

}  // namespace math
}  // namespace korvane_lib
