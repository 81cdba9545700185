#ifndef PERCEPTION_UNIVERSALJOINTPERCEPTOR_H
#define PERCEPTION_UNIVERSALJOINTPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"

namespace perception {

/** One universal joint: (UJ (n name) (ax1 a1) (ax2 a2)), angles kept in degrees as sent. */
class UniversalJointPerceptor : public Perceptor {
public:
    /** Raises MalformedExpression when one of the three sub-expressions is missing. */
    explicit UniversalJointPerceptor(utils::parser::ParserTreeNode& node);

    /** The joint's own name; the base name stays "UJ". */
    std::string getName() const;
    double getAngleAxis1() const;
    double getAngleAxis2() const;

private:
    std::string name;
    double angleAxis1;
    double angleAxis2;
};

} // namespace perception

#endif
