/*
 * Decodes one gyroscope reading by position and converts it component by component, so that a rate
 * of 180 is kept as about 3.1416.
 */
#include "perception/GyroRatePerceptor.h"

#include "korvane_lib/math/MathUtils.h"

namespace perception {

using korvane_lib::math::MathUtils;

GyroRatePerceptor::GyroRatePerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), name(), angularVelocity() {
    requireChildren(node, 2);
    // Stored untrimmed in this class's own field, which hides the base one.
    name = childValue(node, 0);
    // Fewer than three numbers raise before any rate is stored.
    const korvane_lib::math::Vector3<double> degrees = toVectorStrict(childValue(node, 1));
    angularVelocity = korvane_lib::math::Vector3<double>(MathUtils::degreesToRadians(degrees.x),
                                                         MathUtils::degreesToRadians(degrees.y),
                                                         MathUtils::degreesToRadians(degrees.z));
}

std::string GyroRatePerceptor::getName() const {
    return name;
}

korvane_lib::math::Vector3<double> GyroRatePerceptor::getAngularVelocity() const {
    return angularVelocity;
}

} // namespace perception
