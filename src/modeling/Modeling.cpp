#include "modeling/Modeling.h"

#include "control/Control.h"

namespace modeling {

Modeling::Modeling(int agentNumber, std::string teamName)
    : agentNumber(agentNumber), teamName(std::move(teamName)) {}

void Modeling::model(perception::Perception& /*perception*/, control::Control& control) {
    walkOdometry = control.getWalkOdometry();
}

} // namespace modeling
