/*
 * Takes the server clock from the first sub-expression, whatever its key, and raises
 * MalformedExpression for "nan" or "inf" too.
 */
#include "perception/GlobalTimePerceptor.h"

namespace perception {

GlobalTimePerceptor::GlobalTimePerceptor() : Perceptor(), time(0.0) {}

GlobalTimePerceptor::GlobalTimePerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), time(0.0) {
    requireChildren(node, 1);
    time = toDoubleStrict(childValue(node, 0));
}

double GlobalTimePerceptor::getGlobalTime() const {
    return time;
}

} // namespace perception
