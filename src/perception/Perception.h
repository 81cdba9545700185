#ifndef PERCEPTION_PERCEPTION_H
#define PERCEPTION_PERCEPTION_H

#include "perception/AgentPerception.h"
#include "perception/PerceptorFactory.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace communication {
class Communication;
}

namespace perception {

/**
 * The perception stage: parses the current server message, decodes its
 * expressions and folds them into the percept record of the cycle.
 */
class Perception {
public:
    Perception();
    virtual ~Perception();

    /** Runs once per server message, before modeling. */
    void perceive(communication::Communication& communication);

    AgentPerception& getAgentPerception();

private:
    utils::parser::Parser parser;
    // The current message's tree; each message is read into it again.
    utils::parser::ParserTreeNode messageTree;
    AgentPerception agentPerception;
    PerceptorFactory perceptorFactory;
};

} // namespace perception

#endif
