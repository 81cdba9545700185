#ifndef PERCEPTION_GLOBALTIMEPERCEPTOR_H
#define PERCEPTION_GLOBALTIMEPERCEPTOR_H

#include "perception/Perceptor.h"

namespace perception {

/** The server clock of a "time" expression: (time (now t)). */
class GlobalTimePerceptor : public Perceptor {
public:
    GlobalTimePerceptor();
    /** Raises MalformedExpression without a sub-expression, boost::bad_lexical_cast for a non-number. */
    explicit GlobalTimePerceptor(utils::parser::ParserTreeNode& node);

    double getGlobalTime() const;

private:
    double time;
};

} // namespace perception

#endif
