#ifndef KORVANE_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELD_H
#define KORVANE_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELD_H

#include <vector>

#include "korvane_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"
#include "korvane_lib/math/Vector2.h"

namespace korvane_lib {
namespace artificial_intelligence {
namespace potential_field {

/** Evaluates the weighted sum of the sources' vectors at a point. */
class PotentialField {
public:
    PotentialField() = default;
    virtual ~PotentialField() = default;

    /**
     * Sum over the sources, in list order, of attraction factor times the
     * source's function at (source position, point). Not normalised. A source
     * with an empty function raises std::bad_function_call.
     */
    math::Vector2<double> calculateDirection(math::Vector2<double> point,
                                             std::vector<PotentialFieldObject> objects);
};

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace korvane_lib

#endif
