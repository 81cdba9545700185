/*
 * Computes the vectors that a potential field adds up, for a source a and a point b. The inverse
 * forms take a direction and a floored distance from geometryOf and scale the one by a power of
 * the other. The rotation forms call the matching inverse form and turn its result by a quarter.
 * The random form ignores both positions. Nothing is kept between calls.
 */
#include "korvane_lib/artificial_intelligence/potential_field/PotentialFieldFunctions.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace korvane_lib {
namespace artificial_intelligence {
namespace potential_field {

using math::Vector2;

namespace {

// Distances below this are held at it, so the inverse forms stay finite.
constexpr double DISTANCE_FLOOR = 0.001;

struct Geometry {
    Vector2<double> unit; // the unit vector from the source toward the point, (0, 0) on the source
    double floored;       // the distance, at least DISTANCE_FLOOR
};

// For a = (0, 0) and b = (3, 4) the distance is 5 and the unit vector (0.6, 0.8). The unit vector
// is divided by the true distance, so it keeps length 1 even below the floor.
Geometry geometryOf(const Vector2<double> &a, const Vector2<double> &b) {
    const Vector2<double> d(b.x - a.x, b.y - a.y);
    const double r = std::sqrt(d.x * d.x + d.y * d.y);
    Geometry g;
    // r > 0 fails for both a zero and a NaN distance, which keep u = d.
    g.unit = r > 0.0 ? Vector2<double>(d.x / r, d.y / r) : d;
    // A NaN distance fails this comparison and is passed on as NaN, not replaced by the floor.
    g.floored = r < DISTANCE_FLOOR ? DISTANCE_FLOOR : r;
    return g;
}

Vector2<double> scaled(const Vector2<double> &v, double factor) {
    return Vector2<double>(v.x * factor, v.y * factor);
}

// A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
Vector2<double> turnedLeft(const Vector2<double> &v) {
    return Vector2<double>(-v.y, v.x);
}

} // namespace

Vector2<double> PotentialFieldFunctions::UNIT_VECTOR_FUNCTION(Vector2<double> a, Vector2<double> b) {
    return geometryOf(a, b).unit;
}

Vector2<double> PotentialFieldFunctions::IDENTITY_FUNCTION(Vector2<double> a, Vector2<double> b) {
    return Vector2<double>(b.x - a.x, b.y - a.y);
}

// The length is 0.5 at distance 2 and at most 1000, reached at the floor. On the source itself the
// zero unit vector makes the result (0, 0).
Vector2<double> PotentialFieldFunctions::INVERSE_FUNCTION(Vector2<double> a, Vector2<double> b) {
    const Geometry g = geometryOf(a, b);
    return scaled(g.unit, 1.0 / g.floored);
}

Vector2<double> PotentialFieldFunctions::SQUARE_INVERSE_FUNCTION(Vector2<double> a,
                                                                 Vector2<double> b) {
    const Geometry g = geometryOf(a, b);
    return scaled(g.unit, 1.0 / (g.floored * g.floored));
}

// Falls off fastest of the three: 0.125 at distance 2, but up to 1e9 at the floor.
Vector2<double> PotentialFieldFunctions::CUBIC_INVERSE_FUNCTION(Vector2<double> a,
                                                                Vector2<double> b) {
    const Geometry g = geometryOf(a, b);
    return scaled(g.unit, 1.0 / (g.floored * (g.floored * g.floored)));
}

Vector2<double> PotentialFieldFunctions::ROTATION_INVERSE_FUNCTION(Vector2<double> a,
                                                                   Vector2<double> b) {
    return turnedLeft(INVERSE_FUNCTION(a, b));
}

Vector2<double> PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION(Vector2<double> a,
                                                                          Vector2<double> b) {
    return turnedLeft(SQUARE_INVERSE_FUNCTION(a, b));
}

Vector2<double> PotentialFieldFunctions::ROTATION_CUBIC_INVERSE_FUNCTION(Vector2<double> a,
                                                                         Vector2<double> b) {
    return turnedLeft(CUBIC_INVERSE_FUNCTION(a, b));
}

// Seeds a new engine on every call, so results can't be repeated from a stored seed.
Vector2<double> PotentialFieldFunctions::RANDOM_FUNCTION(Vector2<double>, Vector2<double>) {
    std::random_device device;
    const std::uint32_t seed = static_cast<std::uint32_t>(device());
    std::mt19937 engine(seed);
    // Each draw takes two consecutive 32-bit outputs: (g1 + g2 * 2^32) / 2^64.
    const double u1 = std::generate_canonical<double, 53>(engine);
    const double u2 = std::generate_canonical<double, 53>(engine);
    // Maps each draw from 0..1 to -1..1, so 0.75 becomes 0.5. The vector is not normalised and can
    // be longer than 1.
    return Vector2<double>(2.0 * u1 - 1.0, 2.0 * u2 - 1.0);
}

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace korvane_lib
