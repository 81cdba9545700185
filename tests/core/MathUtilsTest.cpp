/*
 * Checks the numeric helpers against hand-worked values, simple reference code written in the
 * tests, or the standard library. Results are compared bit for bit where the rounding itself is
 * part of the contract, and within a stated tolerance elsewhere. The random generators draw from
 * one engine, MathUtils::generator, whose state carries over from test to test. Tests that predict
 * a draw therefore copy the engine first and advance the copy in step with it, while the seed
 * check needs an engine that nothing has used. The last tests cover the threshold and NaN
 * predicates and the texts that belong to exception codes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/random/mersenne_twister.hpp>

#include "korvane_lib/math/MVException.h"
#include "korvane_lib/math/MVTools.h"
#include "korvane_lib/math/MathUtils.h"

using korvane_lib::math::MathUtils;
using korvane_lib::math::MVException;
using korvane_lib::math::MVTools;

namespace {
const double PI = 3.141592653589793;
const double TWO_PI = 6.283185307179586;
}  // namespace

// The result interval is [-pi, pi): the upper end wraps to the lower one. Large
// and non-finite inputs must come back at all (they used to spin forever).
TEST(MathUtils, NormalizeAngleIntervalEndsAndExtremes) {
    struct Case {
        double input;
        double expected;
    };
    // Expected values are spelled as the same floating-point operations the function must amount
    // to, since the comparison is exact. For 3 * PI one turn leaves a value that is still not
    // below PI, so a second turn comes off and the result lies next to -PI.
    const std::vector<Case> exact = {
        {PI, -PI},
        {-PI, -PI},
        {0.0, 0.0},
        {4.0, 4.0 - TWO_PI},
        {-7.0, -7.0 + TWO_PI},
        {3 * PI, 3 * PI - TWO_PI - TWO_PI},
        {1.0, 1.0},
        {-3.0, -3.0},
        {TWO_PI, TWO_PI - TWO_PI},
    };
    for (const Case& c : exact) {
        EXPECT_EQ(c.expected, MathUtils::normalizeAngle(c.input)) << "input " << c.input;
    }

    // Within a few turns the result is bit for bit that of stepping by whole turns.
    auto stepped = [](double x) {
        // The strict < here and the >= below make the interval half open: -PI stays as it is,
        // while PI loses a turn and becomes -PI.
        while (x < -PI) {
            x += TWO_PI;
        }
        while (x >= PI) {
            x -= TWO_PI;
        }
        return x;
    };
    for (double x = -100.0; x <= 100.0; x += 0.37) {
        EXPECT_EQ(stepped(x), MathUtils::normalizeAngle(x)) << "input " << x;
    }
    // Sixteen turns are about 100.53, just past the end of the sweep above.
    EXPECT_EQ(stepped(16.0 * TWO_PI), MathUtils::normalizeAngle(16.0 * TWO_PI));

    const double inf = std::numeric_limits<double>::infinity();
    // An infinite angle has no direction, so NaN is the answer. It needs isnan, because NaN never
    // compares equal, not even to itself.
    EXPECT_TRUE(std::isnan(MathUtils::normalizeAngle(inf)));
    EXPECT_TRUE(std::isnan(MathUtils::normalizeAngle(-inf)));
    EXPECT_TRUE(std::isnan(MathUtils::normalizeAngle(std::numeric_limits<double>::quiet_NaN())));

    // At 1e17 neighbouring doubles are 16 apart, more than two turns, so for such inputs only the
    // interval can be checked. The last two values lie just outside the sweep above.
    const std::vector<double> huge = {1e6 + 0.5, -1e9, 1e17, 1e300, -std::numeric_limits<double>::max(),
                                      101.0, -150.0};
    for (double x : huge) {
        const double r = MathUtils::normalizeAngle(x);
        EXPECT_GE(r, -PI) << "input " << x;
        EXPECT_LT(r, PI) << "input " << x;
        // Same direction as the input (checked where a double still resolves it).
        if (std::fabs(x) < 1e10) {
            // TWO_PI differs from the true value by about 2.4e-16. Over the 1.6e8 turns in -1e9
            // that adds up to roughly 4e-8, well inside the tolerance.
            EXPECT_NEAR(std::sin(x), std::sin(r), 1e-6) << "input " << x;
            EXPECT_NEAR(std::cos(x), std::cos(r), 1e-6) << "input " << x;
        }
    }
}

TEST(MathUtils, SumOfAngles) {
    EXPECT_EQ(0.0, MathUtils::normalizeSumOfAngles({}));
    EXPECT_DOUBLE_EQ(0.0, MathUtils::normalizeSumOfAngles({0.1, -0.1}));
    // The result is the direction of the summed unit vectors, not the sum or the arithmetic mean:
    // the sines add to 2 and the cosines to 1, giving about 1.107, whereas the mean would be about
    // 1.047.
    EXPECT_DOUBLE_EQ(std::atan2(2.0, 1.0), MathUtils::normalizeSumOfAngles({PI / 2, PI / 2, 0.0}));
    // Mean across the wrap point is near pi, not near 0.
    EXPECT_NEAR(PI, std::fabs(MathUtils::normalizeSumOfAngles({PI - 0.1, -PI + 0.1})), 1e-12);
}

// Within two ulps of std::acos over its whole range, the ends included (a wrong
// coefficient or a lost correction term shows as errors far above that).
TEST(MathUtils, AcosNearOneMatchesTheLibrary) {
    EXPECT_EQ(0.0, MathUtils::acosNearOne(1.0));
    EXPECT_NEAR(PI / 3.0, MathUtils::acosNearOne(0.5), 4e-16);
    // A local engine with its own seed keeps the samples repeatable and leaves the shared engine
    // untouched.
    boost::random::mt19937 generator(7);
    for (int i = 0; i <= 200000; ++i) {
        // Evenly over [0.5, 1], then also densely next to 1 where the angle is tiny.
        const double x = i <= 100000 ? 0.5 + 0.5 * i / 100000.0
                                     : 1.0 - std::ldexp(static_cast<double>(generator()) / 4294967296.0, -1 - i % 50);
        const double expected = std::acos(x);
        // The spacing is taken at the expected angle, so the bound tightens as the angle shrinks.
        // At x = 1 the angle is 0 and the spacing is the smallest subnormal, which leaves
        // practically no room for error.
        const double ulp = std::nextafter(expected, 1.0e300) - expected;
        ASSERT_LE(std::fabs(MathUtils::acosNearOne(x) - expected), 2.0 * ulp) << std::hexfloat << x;
    }
}

TEST(MathUtils, SaturateClampAndSign) {
    struct Case {
        double value, lower, upper, saturated, clamped;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With bounds 1 and -1, the value 0 is both below the lower and above the upper one: saturate
    // answers with the upper bound, clamp with the lower. The value -2 is only below the lower
    // bound, so both agree.
    const std::vector<Case> cases = {
        {5, -1, 1, 1, 1},
        {-5, -1, 1, -1, -1},
        {0.5, -1, 1, 0.5, 0.5},
        {0, 1, -1, -1, 1},   // bounds swapped: saturate and clamp differ
        {-2, 1, -1, 1, 1},
        {nan, -1, 1, -1, -1},  // NaN falls to the lower bound
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.saturated, MathUtils::saturate(c.value, c.lower, c.upper)) << c.value;
        EXPECT_EQ(c.clamped, MathUtils::clamp(c.value, c.lower, c.upper)) << c.value;
    }
    EXPECT_EQ(3, MathUtils::clamp(7, 0, 3));
    EXPECT_EQ(static_cast<unsigned char>(10),
              MathUtils::clamp(static_cast<unsigned char>(2), static_cast<unsigned char>(10),
                               static_cast<unsigned char>(20)));
    EXPECT_EQ(0.0, MathUtils::sign(0.0));
    EXPECT_EQ(0.0, MathUtils::sign(-0.0));
    EXPECT_EQ(0.0, MathUtils::sign(nan));
    EXPECT_EQ(1.0, MathUtils::sign(2.5));
    // There is no dead band around zero: even a tiny negative value has sign -1.
    EXPECT_EQ(-1.0, MathUtils::sign(-1e-300));
}

TEST(MathUtils, ConversionsAndInterpolation) {
    EXPECT_DOUBLE_EQ(PI, MathUtils::degreesToRadians(180.0));
    EXPECT_DOUBLE_EQ(90.0, MathUtils::radiansToDegrees(PI / 2));
    // One full turn per second is 60 turns per minute.
    EXPECT_DOUBLE_EQ(60.0, MathUtils::radiansPerSecondToRpm(TWO_PI));
    EXPECT_DOUBLE_EQ(2.5, MathUtils::linearInterpol(2.0, 3.0, 0.5));
    EXPECT_DOUBLE_EQ(0.5, MathUtils::sigmoid(0.0));
    const double a[] = {0.0, 10.0};
    const double b[] = {1.0, 20.0};
    double out[] = {-1.0, -1.0};
    MathUtils::lerp(a, b, 0.25, 2, out);
    EXPECT_DOUBLE_EQ(0.25, out[0]);
    EXPECT_DOUBLE_EQ(12.5, out[1]);
    // A count of 0 must write nothing, so the output still holds the earlier result.
    MathUtils::lerp(a, b, 0.25, 0, out);
    EXPECT_DOUBLE_EQ(0.25, out[0]);
}

TEST(MathUtils, TridiagonalSolution) {
    // One equation: x0 = d0 / b0.
    std::vector<double> one = MathUtils::tridiagonalSolution({7.0}, {4.0}, {9.0}, {2.0});
    ASSERT_EQ(1u, one.size());
    EXPECT_DOUBLE_EQ(0.5, one[0]);

    // [2 1 0; 1 2 1; 0 1 2] x = d with known solution (1, 2, 3); a[0] and the
    // last c do not take part.
    const std::vector<double> a = {99.0, 1.0, 1.0};
    const std::vector<double> b = {2.0, 2.0, 2.0};
    const std::vector<double> c = {1.0, 1.0, -99.0};
    // Row by row: 2*1 + 1*2 = 4, 1*1 + 2*2 + 1*3 = 8, 1*2 + 2*3 = 8.
    const std::vector<double> d = {4.0, 8.0, 8.0};
    std::vector<double> x = MathUtils::tridiagonalSolution(a, b, c, d);
    ASSERT_EQ(3u, x.size());
    EXPECT_NEAR(1.0, x[0], 1e-12);
    EXPECT_NEAR(2.0, x[1], 1e-12);
    EXPECT_NEAR(3.0, x[2], 1e-12);
    // Elimination done in place would turn c[0] into 1/2.
    EXPECT_EQ(1.0, c[0]);  // the caller's vectors are untouched

    EXPECT_TRUE(MathUtils::tridiagonalSolution({}, {}, {}, {}).empty());
    EXPECT_THROW(MathUtils::tridiagonalSolution({1.0, 1.0}, {2.0}, {1.0, 1.0}, {1.0, 1.0}),
                 std::invalid_argument);
    EXPECT_THROW(MathUtils::tridiagonalSolution({1.0, 1.0}, {2.0, 2.0}, {1.0, 1.0}, {1.0}),
                 std::invalid_argument);
}

// Self-localisation replays the same random sequence in every run; it relies on
// the shared engine being the standard MT19937 with seed 5489. Runs before any
// other test in this program draws from it.
TEST(MathUtilsRandom, EngineIsMt19937SeededWith5489) {
    // Drawing from a copy keeps the shared engine at its seed state for the tests that follow.
    boost::random::mt19937 copy = MathUtils::generator;
    EXPECT_EQ(boost::random::mt19937(5489u), copy);
    std::uint32_t value = 0;
    for (int i = 0; i < 10000; ++i) {
        value = copy();
    }
    // The C++ standard names this number as the 10000th output of a default-seeded mt19937.
    EXPECT_EQ(4123659995u, value);
}

TEST(MathUtilsRandom, GeneratorsDrawFromTheSharedEngine) {
    boost::random::mt19937 before = MathUtils::generator;
    MathUtils::UniformRandomGenerator uniform = MathUtils::getUniformRandomGenerator(2.0, 4.0);
    const double u = uniform();
    // One engine output u32 maps to min + u32 / 2^32 * (max - min).
    const double expected = 2.0 + static_cast<double>(before()) / 4294967296.0 * 2.0;
    EXPECT_DOUBLE_EQ(expected, u);
    // Equal states prove that the draw used exactly one engine output, as the copy was advanced
    // once. A different count would shift later values in a replayed sequence.
    EXPECT_EQ(before, MathUtils::generator);
    for (int i = 0; i < 1000; ++i) {
        const double v = uniform();
        EXPECT_GE(v, 2.0);
        EXPECT_LT(v, 4.0);
    }

    // A deviation of 0 is valid and yields the mean itself.
    MathUtils::NormalRandomGenerator normal = MathUtils::getNormalRandomGenerator(1.0, 0.0);
    EXPECT_DOUBLE_EQ(1.0, normal());
    MathUtils::NormalRandomGenerator spread = MathUtils::getNormalRandomGenerator(0.0, 2.0);
    double sum = 0.0;
    double sumOfSquares = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double v = spread();
        sum += v;
        sumOfSquares += v * v;
    }
    // The standard error of the mean is 2 / sqrt(20000), about 0.014, and that of the mean square
    // about 0.04, so both tolerances leave at least five standard errors.
    EXPECT_NEAR(0.0, sum / n, 0.1);
    EXPECT_NEAR(4.0, sumOfSquares / n, 0.2);
}

// The half-open interval [1.5, 1.5) is empty, so equal bounds are a case of their own and must not
// consume engine output.
TEST(MathUtilsRandom, UniformWithEqualBoundsReturnsTheBound) {
    boost::random::mt19937 before = MathUtils::generator;
    MathUtils::UniformRandomGenerator flat = MathUtils::getUniformRandomGenerator(1.5, 1.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(1.5, flat());
    }
    EXPECT_EQ(before, MathUtils::generator);  // nothing drawn
    MathUtils::UniformRandomGenerator copy = flat;
    EXPECT_EQ(1.5, copy());
}

TEST(MathUtilsRandom, InvalidBoundsAreRejectedWhenTheGeneratorIsMade) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(MathUtils::getUniformRandomGenerator(2.0, 1.0), std::invalid_argument);
    // NaN makes every ordered comparison false, so a plain check for min > max would let it
    // through.
    EXPECT_THROW(MathUtils::getUniformRandomGenerator(nan, 1.0), std::invalid_argument);
    EXPECT_THROW(MathUtils::getNormalRandomGenerator(0.0, -1.0), std::invalid_argument);
    EXPECT_THROW(MathUtils::getNormalRandomGenerator(0.0, nan), std::invalid_argument);
}

TEST(MVTools, ThresholdsAndNaN) {
    EXPECT_TRUE(MVTools::isNearZero(1e-19f));
    EXPECT_TRUE(MVTools::isNearZero(1e-19));
    EXPECT_FALSE(MVTools::isNearZero(1e-17));
    EXPECT_TRUE(MVTools::isNearZero(1.0000000045e-18));  // below the widened float bound
    // The argument type matters: an int 0 is not near zero, while the float 0 below is near
    // positive zero.
    EXPECT_FALSE(MVTools::isNearZero(0));
    EXPECT_FALSE(MVTools::isNearPosZero(0));
    EXPECT_TRUE(MVTools::isNearPosZero(0.0f));
    EXPECT_TRUE(MVTools::isNearNegZero(-0.0f));
    EXPECT_TRUE(MVTools::isNearInf(2e18f));
    EXPECT_TRUE(MVTools::isNearNegInf(-2e18f));
    EXPECT_FALSE(MVTools::isNearPosInf(2147483647));
    // The lowest int counts as negative infinity; the highest int and its negation remain finite
    // values.
    EXPECT_TRUE(MVTools::isNearInf(std::numeric_limits<int>::min()));
    EXPECT_TRUE(MVTools::isNearNegInf(std::numeric_limits<int>::min()));
    EXPECT_FALSE(MVTools::isNearInf(-2147483647));

    EXPECT_TRUE(MVTools::isNaN(std::numeric_limits<float>::quiet_NaN()));
    // Recognition is narrower than std::isnan: flipping the sign or setting another payload makes
    // the predicate answer false.
    EXPECT_FALSE(MVTools::isNaN(-std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(MVTools::isNaN(std::nanf("7")));
    EXPECT_FALSE(MVTools::isNaN(1.0f));
    EXPECT_FLOAT_EQ(41.4465f, MVTools::getMaxExpFloat());
    EXPECT_EQ(2147483647, MVTools::getMaxPosInt());
}

TEST(MVException, Descriptions) {
    // The position in this list is the exception code. Codes 1 to 6 have their own text; 0 and 7,
    // on either side of them, give the fallback.
    const std::vector<std::string> texts = {"Unknown",
                                            "Division by (positive) zero",
                                            "Division by (negative) zero",
                                            "Infinite (positive) value",
                                            "Infinite (negative) value",
                                            "Determinant negative",
                                            "Determinant close to zero",
                                            "Unknown"};
    for (int code = 0; code < static_cast<int>(texts.size()); ++code) {
        EXPECT_EQ(texts[code], MVException(code).getDescription()) << code;
    }
}
