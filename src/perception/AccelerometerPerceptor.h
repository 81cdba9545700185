#ifndef PERCEPTION_ACCELEROMETERPERCEPTOR_H
#define PERCEPTION_ACCELEROMETERPERCEPTOR_H

#include "korvane_lib/math/Vector3.h"
#include "perception/Perceptor.h"

namespace perception {

/** The accelerometer: (ACC (n name) (a x y z)), kept as sent. The name replaces the base name. */
class AccelerometerPerceptor : public Perceptor {
public:
    /** Raises MalformedExpression for a short expression, boost::bad_lexical_cast for a non-number. */
    explicit AccelerometerPerceptor(utils::parser::ParserTreeNode& node);

    korvane_lib::math::Vector3<double> getAcceleration() const;

private:
    korvane_lib::math::Vector3<double> acceleration;
};

} // namespace perception

#endif
