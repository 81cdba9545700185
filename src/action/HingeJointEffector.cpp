/*
 * Writes a joint's name and speed as one command: "he1" with 0.5 becomes "(he1 0.5)". toString()
 * relies on appendTo(), so both give the same text.
 */
#include "action/HingeJointEffector.h"

#include "action/EffectorText.h"

namespace action {

HingeJointEffector::HingeJointEffector(const std::string& effectorName, double speed) : effectorName(effectorName), speed(speed) {}

std::string HingeJointEffector::toString() {
    std::string text;
    appendTo(text);
    return text;
}

void HingeJointEffector::appendTo(std::string& text) {
    text += '(';
    text += effectorName;
    text += ' ';
    appendNumber(text, speed);
    text += ')';
}

} // namespace action
