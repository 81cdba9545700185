/*
 * Adds up what a list of sources does at one point, leaving the shape of each contribution to the
 * source's own function; an empty list gives (0, 0).
 */
#include "korvane_lib/artificial_intelligence/potential_field/PotentialField.h"

namespace korvane_lib {
namespace artificial_intelligence {
namespace potential_field {

math::Vector2<double> PotentialField::calculateDirection(math::Vector2<double> point,
                                                         std::vector<PotentialFieldObject> objects) {
    math::Vector2<double> sum(0.0, 0.0);
    for (PotentialFieldObject &object : objects) {
        const PotentialFunction function = object.getPotentialFunction();
        // The source goes first: the radial functions point from their first argument to the
        // second, so a positive factor pushes away and a negative one attracts.
        const math::Vector2<double> f = function(object.getPosition(), point);
        const double factor = object.getAtractionFactor();
        sum.x = sum.x + factor * f.x;
        sum.y = sum.y + factor * f.y;
    }
    return sum;
}

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace korvane_lib
