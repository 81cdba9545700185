#include "perception/Perception.h"

#include <memory>
#include <string>

#include "communication/Communication.h"
#include "representations/PlaySide.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

Perception::Perception() : parser(), messageTree(), agentPerception(), perceptorFactory() {}

Perception::~Perception() = default;

void Perception::perceive(communication::Communication& communication) {
    parser.parseMessage(communication.getCurrentMessage(), messageTree);
    perceptorFactory.update(messageTree);
    agentPerception.update(perceptorFactory.getPerceptors());
    // The server names the side once; when the link dropped that message
    // as stale, the side still comes from it.
    if (agentPerception.getPlaySide() == representations::PlaySide::UNKNOWN) {
        const std::string side = communication.getSideNamedInSkippedMessage();
        if (side == "left") {
            agentPerception.takePlaySideIfUnknown(representations::PlaySide::LEFT);
        } else if (side == "right") {
            agentPerception.takePlaySideIfUnknown(representations::PlaySide::RIGHT);
        }
    }
}

AgentPerception& Perception::getAgentPerception() {
    return agentPerception;
}

} // namespace perception
