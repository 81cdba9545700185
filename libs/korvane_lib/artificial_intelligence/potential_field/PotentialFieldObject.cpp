/*
 * Holds one field source as plain data: nothing is evaluated here, so a caller has to call the
 * stored function and apply the weight itself.
 */
#include "korvane_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"

#include <utility>

namespace korvane_lib {
namespace artificial_intelligence {
namespace potential_field {

PotentialFieldObject::PotentialFieldObject(math::Vector2<double> position, double atractionFactor,
                                           PotentialFunction potentialFunction)
    : potentialFunction(std::move(potentialFunction)), position(position),
      atractionFactor(atractionFactor) {
}

// The reference reaches the stored member, so writing through it moves the source; it must not
// outlive this object.
math::Vector2<double> &PotentialFieldObject::getPosition() {
    return position;
}

PotentialFunction PotentialFieldObject::getPotentialFunction() {
    return potentialFunction;
}

double &PotentialFieldObject::getAtractionFactor() {
    return atractionFactor;
}

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace korvane_lib
