#include "perception/Perception.h"

#include <memory>

#include "communication/Communication.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

Perception::Perception() : parser(), agentPerception(), perceptorFactory() {}

Perception::~Perception() = default;

void Perception::perceive(communication::Communication& communication) {
    const std::unique_ptr<utils::parser::ParserTreeNode> root(
        parser.parseMessage(communication.getCurrentMessage()));
    perceptorFactory.update(*root);
    agentPerception.update(perceptorFactory.getPerceptors());
}

AgentPerception& Perception::getAgentPerception() {
    return agentPerception;
}

} // namespace perception
