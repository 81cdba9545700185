/*
 * Keeps the joint name untrimmed, as the joint lookups trim it themselves.
 */
#include "perception/HingeJointPerceptor.h"

#include "korvane_lib/math/MathUtils.h"

namespace perception {

HingeJointPerceptor::HingeJointPerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), angle(0.0) {
    requireChildren(node, 2);
    name = childValue(node, 0);
    // Read leniently: 90 becomes about 1.5708, an unreadable word 0.
    angle = korvane_lib::math::MathUtils::degreesToRadians(toDoubleLenient(childValue(node, 1)));
}

double HingeJointPerceptor::getAngle() const {
    return angle;
}

} // namespace perception
