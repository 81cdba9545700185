#include "action/HingeJointEffector.h"

#include "action/EffectorText.h"

namespace action {

HingeJointEffector::HingeJointEffector(const std::string& effectorName, double speed) : effectorName(effectorName), speed(speed) {}

std::string HingeJointEffector::toString() {
    return "(" + effectorName + " " + formatNumber(speed) + ")";
}

} // namespace action
