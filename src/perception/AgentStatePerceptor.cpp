/*
 * Decodes temperature and battery by position, without looking at the keys, once both
 * sub-expressions are known to exist.
 */
#include "perception/AgentStatePerceptor.h"

namespace perception {

AgentStatePerceptor::AgentStatePerceptor() : Perceptor(), temperature(0.0), battery(0.0) {}

AgentStatePerceptor::AgentStatePerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), temperature(0.0), battery(0.0) {
    requireChildren(node, 2);
    // An empty or non-numeric word gives 0 instead of raising.
    temperature = toDoubleLenient(childValue(node, 0));
    battery = toDoubleLenient(childValue(node, 1));
}

double AgentStatePerceptor::getTemperature() const {
    return temperature;
}

double AgentStatePerceptor::getBattery() const {
    return battery;
}

} // namespace perception
