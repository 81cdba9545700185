/*
 * Checks the vector functions that map a source point and a query point to a direction, and the
 * field that combines them. The first tests call the functions directly with a source and a point,
 * comparing against values worked out by hand. The field tests then wrap such functions in source
 * objects with a position and a factor, and pass lists of them to calculateDirection, which scales
 * each function's result by its factor and adds them up. The tests share no mutable state, so they
 * can run in any order.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvane_lib/artificial_intelligence/potential_field/PotentialField.h"
#include "korvane_lib/artificial_intelligence/potential_field/PotentialFieldFunctions.h"
#include "korvane_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"
#include "korvane_lib/math/Vector2.h"

using korvane_lib::artificial_intelligence::potential_field::PotentialField;
using korvane_lib::artificial_intelligence::potential_field::PotentialFieldFunctions;
using korvane_lib::artificial_intelligence::potential_field::PotentialFieldObject;
using korvane_lib::artificial_intelligence::potential_field::PotentialFunction;
using Point = korvane_lib::math::Vector2<double>;

namespace {

struct Named {
    const char *name;
    PotentialFunction function;
};

// The table is built on the first call, inside a running test, so it doesn't depend on the
// function constants being initialized before this file's own globals. The returned reference
// stays valid until program exit. RANDOM_FUNCTION is left out because it has no fixed expected
// value.
const std::vector<Named> &deterministicFunctions() {
    static const std::vector<Named> functions = {
        {"unit", PotentialFieldFunctions::UNIT_VECTOR_FUNCTION},
        {"identity", PotentialFieldFunctions::IDENTITY_FUNCTION},
        {"inverse", PotentialFieldFunctions::INVERSE_FUNCTION},
        {"square inverse", PotentialFieldFunctions::SQUARE_INVERSE_FUNCTION},
        {"cubic inverse", PotentialFieldFunctions::CUBIC_INVERSE_FUNCTION},
        {"rotation inverse", PotentialFieldFunctions::ROTATION_INVERSE_FUNCTION},
        {"rotation square inverse", PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION},
        {"rotation cubic inverse", PotentialFieldFunctions::ROTATION_CUBIC_INVERSE_FUNCTION},
    };
    return functions;
}

} // namespace

TEST(PotentialFieldFunctions, ValuesFromSourceAtOriginToPointThreeFour) {
    const Point a(0, 0);
    const Point b(3, 4);
    // Row i belongs to entry i of deterministicFunctions(), so both lists must keep the same order
    // and length; a function added there without a row here would read past the end. The offset
    // (3, 4) has length 5 and unit vector (0.6, 0.8): the inverse gives 0.6 / 5 = 0.12, the square
    // inverse 0.6 / 25 = 0.024. Rotated forms turn (x, y) into (-y, x), hence (-0.16, 0.12).
    const std::vector<Point> expected = {
        {0.6, 0.8},         {3, 4},           {0.12, 0.16},     {0.024, 0.032},
        {0.6 / 125, 0.8 / 125}, {-0.16, 0.12}, {-0.032, 0.024}, {-0.8 / 125, 0.6 / 125},
    };
    const auto &functions = deterministicFunctions();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const Point value = functions[i].function(a, b);
        EXPECT_NEAR(expected[i].x, value.x, 1e-15) << functions[i].name;
        EXPECT_NEAR(expected[i].y, value.y, 1e-15) << functions[i].name;
        // Only the difference matters: moving both points changes nothing.
        const Point shifted = functions[i].function(Point(-2, 5), Point(1, 9));
        // From (-2, 5) to (1, 9) the offset is again (3, 4), so the same row applies.
        EXPECT_NEAR(expected[i].x, shifted.x, 1e-14) << functions[i].name;
        EXPECT_NEAR(expected[i].y, shifted.y, 1e-14) << functions[i].name;
    }
}

// Normalizing a zero offset would divide 0 by 0. NaN compares unequal to everything, so the exact
// comparison would also expose that.
TEST(PotentialFieldFunctions, PointOnTheSourceGivesZero) {
    for (const Named &f : deterministicFunctions()) {
        EXPECT_EQ(Point(0, 0), f.function(Point(1.5, -2), Point(1.5, -2))) << f.name;
    }
}

TEST(PotentialFieldFunctions, MagnitudesAreHeldBelowTheDistanceFloor) {
    const Point a(0, 0);
    const Point b(0.0005, 0);
    struct Case {
        PotentialFunction function;
        Point expected;
    };
    // The distance 0.0005 lies under a floor of 0.001, which replaces it in the magnitude: the
    // inverse gives 1 / 0.001 = 1000, not 2000, and the higher powers 1e6 and 1e9. The direction
    // is still the full unit vector.
    const std::vector<Case> cases = {
        {PotentialFieldFunctions::INVERSE_FUNCTION, {1000, 0}},
        {PotentialFieldFunctions::SQUARE_INVERSE_FUNCTION, {1e6, 0}},
        {PotentialFieldFunctions::CUBIC_INVERSE_FUNCTION, {1e9, 0}},
        {PotentialFieldFunctions::ROTATION_INVERSE_FUNCTION, {0, 1000}},
        {PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION, {0, 1e6}},
        {PotentialFieldFunctions::ROTATION_CUBIC_INVERSE_FUNCTION, {0, 1e9}},
    };
    for (const Case &c : cases) {
        const Point value = c.function(a, b);
        // The relative part scales with values up to 1e9; the absolute part leaves some tolerance
        // where the expected component is 0.
        EXPECT_NEAR(c.expected.x, value.x, 1e-9 * std::abs(c.expected.x) + 1e-12);
        EXPECT_NEAR(c.expected.y, value.y, 1e-9 * std::abs(c.expected.y) + 1e-12);
    }
}

TEST(PotentialField, WeightedSumSignAndCancellation) {
    PotentialField field;
    const Point at(3, 4);
    EXPECT_EQ(Point(0, 0), field.calculateDirection(at, {}));

    const PotentialFieldObject pushing(Point(0, 0), 2.0, PotentialFieldFunctions::INVERSE_FUNCTION);
    const PotentialFieldObject pulling(Point(0, 0), -2.0, PotentialFieldFunctions::INVERSE_FUNCTION);
    // The inverse at (3, 4) is (0.12, 0.16), and the factor 2 doubles it. A positive factor points
    // away from the source, a negative one toward it.
    const Point away = field.calculateDirection(at, {pushing});
    EXPECT_NEAR(0.24, away.x, 1e-15);
    EXPECT_NEAR(0.32, away.y, 1e-15);
    const Point toward = field.calculateDirection(at, {pulling});
    EXPECT_NEAR(-0.24, toward.x, 1e-15);
    EXPECT_NEAR(-0.32, toward.y, 1e-15);
    const Point cancelled = field.calculateDirection(at, {pushing, pulling});
    EXPECT_NEAR(0.0, cancelled.x, 1e-15);
    EXPECT_NEAR(0.0, cancelled.y, 1e-15);

    // Any callable serves; sources are summed in list order.
    std::vector<PotentialFieldObject> sources = {
        PotentialFieldObject(Point(1, 1), 0.5, [](Point, Point) { return Point(2, 0); }),
        PotentialFieldObject(Point(9, 9), 1.0, PotentialFieldFunctions::IDENTITY_FUNCTION),
    };
    // The lambda gives 0.5 * (2, 0) = (1, 0); the identity gives (10, 7) - (9, 9) = (1, -2). The
    // sum is (2, -2).
    const Point sum = field.calculateDirection(Point(10, 7), sources);
    EXPECT_NEAR(1.0 + 1.0, sum.x, 1e-15);
    EXPECT_NEAR(0.0 - 2.0, sum.y, 1e-15);
    EXPECT_EQ(Point(9, 9), sources[1].getPosition()); // the caller's list is not changed
}

TEST(PotentialField, RotatedFormsCircleTheSourceCounterClockwise) {
    PotentialField field;
    const PotentialFieldObject vortex(Point(1, 1), 1.0,
                                      PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION);
    // East of the source the push points north, north of it west.
    const Point east = field.calculateDirection(Point(2, 1), {vortex});
    // The offset (1, 0) rotates to (0, 1); further down, (0, 1) rotates to (-1, 0).
    EXPECT_NEAR(0.0, east.x, 1e-15);
    EXPECT_GT(east.y, 0.0);
    const Point north = field.calculateDirection(Point(1, 2), {vortex});
    EXPECT_LT(north.x, 0.0);
    EXPECT_NEAR(0.0, north.y, 1e-15);
}

TEST(PotentialField, EmptyFunctionRaisesBadFunctionCall) {
    PotentialField field;
    const PotentialFieldObject empty(Point(0, 0), 1.0, PotentialFunction());
    const PotentialFieldObject fine(Point(0, 0), 1.0, PotentialFieldFunctions::UNIT_VECTOR_FUNCTION);
    // Both objects are built outside the assertion, so holding an empty function must not throw;
    // the exception comes when the field calls it, even with a valid source ahead of it in the
    // list.
    EXPECT_THROW(field.calculateDirection(Point(1, 1), {fine, empty}), std::bad_function_call);
}

TEST(PotentialFieldObject, AccessorsReachTheStoredValues) {
    PotentialFieldObject source(Point(1, 2), 3.0, PotentialFieldFunctions::IDENTITY_FUNCTION);
    // The getters return references into the object, so assigning through them changes what later
    // calls read.
    source.getPosition().x = 5;
    source.getAtractionFactor() = -1.0;
    EXPECT_EQ(Point(5, 2), source.getPosition());
    EXPECT_EQ(-1.0, source.getAtractionFactor());
    EXPECT_EQ(Point(1, 1), source.getPotentialFunction()(Point(0, 0), Point(1, 1)));
}

TEST(PotentialFieldFunctions, RandomVectorStaysInRangeAndVaries) {
    std::vector<Point> draws;
    for (int i = 0; i < 200; ++i) {
        const Point r = PotentialFieldFunctions::RANDOM_FUNCTION(Point(i, -i), Point(0, 0));
        EXPECT_GE(r.x, -1.0);
        EXPECT_LT(r.x, 1.0);
        EXPECT_GE(r.y, -1.0);
        EXPECT_LT(r.y, 1.0);
        draws.push_back(r);
    }
    // Compares neighbouring draws only, which is enough to catch a generator that is stuck or
    // reseeded identically on each call.
    int repeats = 0;
    for (std::size_t i = 1; i < draws.size(); ++i) {
        repeats += draws[i] == draws[i - 1] ? 1 : 0;
    }
    EXPECT_EQ(0, repeats);
    double meanX = 0;
    for (const Point &p : draws) {
        meanX += p.x / draws.size();
    }
    // For a uniform spread over [-1, 1) the deviation is about 0.577, so the mean of 200 draws has
    // a standard error near 0.041.
    EXPECT_NEAR(0.0, meanX, 0.25); // about 6 standard errors
}
