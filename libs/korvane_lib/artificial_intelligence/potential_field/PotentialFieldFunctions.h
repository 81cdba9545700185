#ifndef KORVANE_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDFUNCTIONS_H
#define KORVANE_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDFUNCTIONS_H

#include "korvane_lib/math/Vector2.h"

namespace korvane_lib {
namespace artificial_intelligence {
namespace potential_field {

/**
 * Ready field functions, each taking the source's position a and the point b.
 * All but RANDOM_FUNCTION point from the source toward the point (the rotated
 * forms a right angle counter-clockwise from that), give (0, 0) when the point
 * lies on the source, and floor the distance at 0.001 so that magnitudes stay
 * finite near the source.
 */
class PotentialFieldFunctions {
public:
    PotentialFieldFunctions() = default;
    virtual ~PotentialFieldFunctions() = default;

    /// The unit vector from a toward b.
    static math::Vector2<double> UNIT_VECTOR_FUNCTION(math::Vector2<double> a, math::Vector2<double> b);
    /// b - a.
    static math::Vector2<double> IDENTITY_FUNCTION(math::Vector2<double> a, math::Vector2<double> b);
    /// The unit vector divided by the distance.
    static math::Vector2<double> INVERSE_FUNCTION(math::Vector2<double> a, math::Vector2<double> b);
    /// The unit vector divided by the squared distance.
    static math::Vector2<double> SQUARE_INVERSE_FUNCTION(math::Vector2<double> a,
                                                         math::Vector2<double> b);
    /// The unit vector divided by the cubed distance.
    static math::Vector2<double> CUBIC_INVERSE_FUNCTION(math::Vector2<double> a,
                                                        math::Vector2<double> b);
    static math::Vector2<double> ROTATION_INVERSE_FUNCTION(math::Vector2<double> a,
                                                           math::Vector2<double> b);
    static math::Vector2<double> ROTATION_SQUARE_INVERSE_FUNCTION(math::Vector2<double> a,
                                                                  math::Vector2<double> b);
    static math::Vector2<double> ROTATION_CUBIC_INVERSE_FUNCTION(math::Vector2<double> a,
                                                                 math::Vector2<double> b);
    /**
     * A random vector with both components in [-1, 1); the arguments are
     * ignored. Seeds a fresh generator from the system's random device on every
     * call, so values are not reproducible between runs.
     */
    static math::Vector2<double> RANDOM_FUNCTION(math::Vector2<double> a, math::Vector2<double> b);
};

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace korvane_lib

#endif
