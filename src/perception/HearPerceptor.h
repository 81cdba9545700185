#ifndef PERCEPTION_HEARPERCEPTOR_H
#define PERCEPTION_HEARPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"
#include "representations/HearData.h"

namespace perception {

/**
 * A heard message: (hear team time self|direction text). Messages of every
 * team are decoded; the percept record decides which one it keeps.
 */
class HearPerceptor : public Perceptor {
public:
    HearPerceptor();
    /**
     * Raises MalformedExpression below the five words (keyword, team, time,
     * self or direction, text) and boost::bad_lexical_cast when time or
     * direction is not wholly a number.
     */
    explicit HearPerceptor(utils::parser::ParserTreeNode& node);

    std::string getTeam() const;
    double getTime() const;
    bool isFromSelf() const;
    /** The speaker's direction in radians; 0 for the agent's own message. */
    double getDirection() const;
    std::string getMessage() const;
    representations::HearData getHearData() const;

private:
    std::string team;
    double time;
    bool fromSelf;
    double direction;
    std::string message;
};

} // namespace perception

#endif
