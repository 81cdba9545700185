#ifndef KORVANE_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDOBJECT_H
#define KORVANE_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDOBJECT_H

#include <functional>

#include "korvane_lib/math/Vector2.h"

namespace korvane_lib {
namespace artificial_intelligence {
namespace potential_field {

/**
 * A field function: given the source's position and the point at which the
 * field is evaluated (in that order), the source's vector at that point.
 */
typedef std::function<math::Vector2<double>(math::Vector2<double>, math::Vector2<double>)>
    PotentialFunction;

/**
 * One source of a potential field: a position, a weight and a field function.
 * A positive weight (attraction factor) pushes points away from the source,
 * a negative one pulls them toward it.
 */
class PotentialFieldObject {
public:
    PotentialFieldObject(math::Vector2<double> position, double atractionFactor,
                         PotentialFunction potentialFunction);
    virtual ~PotentialFieldObject() = default;

    math::Vector2<double> &getPosition();
    PotentialFunction getPotentialFunction();
    double &getAtractionFactor();

private:
    PotentialFunction potentialFunction;
    math::Vector2<double> position;
    double atractionFactor;
};

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace korvane_lib

#endif
