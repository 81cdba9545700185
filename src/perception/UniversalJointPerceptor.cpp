/*
 * Decodes a two-axis joint reading from its first three sub-expressions, taken by position; their
 * key words are not checked.
 */
#include "perception/UniversalJointPerceptor.h"

namespace perception {

UniversalJointPerceptor::UniversalJointPerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), name(), angleAxis1(0.0), angleAxis2(0.0) {
    // Must precede the childValue calls, which index the children.
    requireChildren(node, 3);
    name = childValue(node, 0);
    // "ax1 -12.5" gives -12.5; a value without a numeric prefix gives 0.
    angleAxis1 = toDoubleLenient(childValue(node, 1));
    angleAxis2 = toDoubleLenient(childValue(node, 2));
}

std::string UniversalJointPerceptor::getName() const {
    return name;
}

double UniversalJointPerceptor::getAngleAxis1() const {
    return angleAxis1;
}

double UniversalJointPerceptor::getAngleAxis2() const {
    return angleAxis2;
}

} // namespace perception
