#ifndef PERCEPTION_AGENTSTATEPERCEPTOR_H
#define PERCEPTION_AGENTSTATEPERCEPTOR_H

#include "perception/Perceptor.h"

namespace perception {

/** Temperature and battery: (AgentState (temp t) (battery b)), read leniently. */
class AgentStatePerceptor : public Perceptor {
public:
    AgentStatePerceptor();
    /** Raises MalformedExpression when one of the two sub-expressions is missing. */
    explicit AgentStatePerceptor(utils::parser::ParserTreeNode& node);

    double getTemperature() const;
    double getBattery() const;

private:
    double temperature;
    double battery;
};

} // namespace perception

#endif
