/*
 * Reads one foot's name and two vectors by position while constructing, and bundles the vectors
 * for the record.
 */
#include "perception/ForceResistancePerceptor.h"

namespace perception {

ForceResistancePerceptor::ForceResistancePerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), originCoordinates(), force(), forceResistanceData() {
    requireChildren(node, 3);
    // The type was already set from the keyword, so replacing the name leaves it intact.
    name = childValue(node, 0);
    trim(name);
    // Words past the third are ignored; a doubled blank makes an empty word, which raises.
    originCoordinates = toVectorStrict(childValue(node, 1));
    force = toVectorStrict(childValue(node, 2));
    forceResistanceData = representations::ForceResistanceData(originCoordinates, force);
}

korvane_lib::math::Vector3<double> ForceResistancePerceptor::getOriginCoordinates() const {
    return originCoordinates;
}

korvane_lib::math::Vector3<double> ForceResistancePerceptor::getForce() const {
    return force;
}

representations::ForceResistanceData ForceResistancePerceptor::getForceResistanceData() const {
    return forceResistanceData;
}

} // namespace perception
