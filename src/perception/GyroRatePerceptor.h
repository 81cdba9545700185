#ifndef PERCEPTION_GYRORATEPERCEPTOR_H
#define PERCEPTION_GYRORATEPERCEPTOR_H

#include <string>

#include "korvane_lib/math/Vector3.h"
#include "perception/Perceptor.h"

namespace perception {

/**
 * The gyroscope: (GYR (n name) (rt x y z)), sent in degrees per second and
 * kept in radians per second.
 */
class GyroRatePerceptor : public Perceptor {
public:
    /** Raises MalformedExpression for a short expression, boost::bad_lexical_cast for a non-number. */
    explicit GyroRatePerceptor(utils::parser::ParserTreeNode& node);

    /** The sensor's own name; the base name stays "GYR". */
    std::string getName() const;
    korvane_lib::math::Vector3<double> getAngularVelocity() const;

private:
    std::string name;
    korvane_lib::math::Vector3<double> angularVelocity;
};

} // namespace perception

#endif
