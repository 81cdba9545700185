#ifndef PERCEPTION_TOUCHPERCEPTOR_H
#define PERCEPTION_TOUCHPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"

namespace perception {

/** One touch sensor: the flat expression (TCH w1 name w3 value). */
class TouchPerceptor : public Perceptor {
public:
    /** Raises MalformedExpression below five words, boost::bad_lexical_cast for a value other than 0 or 1. */
    explicit TouchPerceptor(utils::parser::ParserTreeNode& node);

    /** The sensor's own name; the base name stays "TCH". */
    std::string getName() const;
    bool isTouching() const;

private:
    std::string name;
    bool touching;
};

} // namespace perception

#endif
