#ifndef PERCEPTION_HINGEJOINTPERCEPTOR_H
#define PERCEPTION_HINGEJOINTPERCEPTOR_H

#include "perception/Perceptor.h"

namespace perception {

/**
 * One hinge joint: (HJ (n name) (ax angle)). The joint name replaces the
 * base name; the angle is sent in degrees and kept in radians. Copied by
 * value into the list from which the joint vector is filled.
 */
class HingeJointPerceptor : public Perceptor {
public:
    /** Raises MalformedExpression when the name or angle sub-expression is missing. */
    explicit HingeJointPerceptor(utils::parser::ParserTreeNode& node);

    double getAngle() const;

private:
    double angle;
};

} // namespace perception

#endif
