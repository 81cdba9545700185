/*
 * Decodes one accelerometer expression into a name and a vector; the child count is checked before
 * either child is read.
 */
#include "perception/AccelerometerPerceptor.h"

namespace perception {

AccelerometerPerceptor::AccelerometerPerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), acceleration() {
    requireChildren(node, 2);
    name = childValue(node, 0);
    acceleration = toVectorStrict(childValue(node, 1));
}

korvane_lib::math::Vector3<double> AccelerometerPerceptor::getAcceleration() const {
    return acceleration;
}

} // namespace perception
