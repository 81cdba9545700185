#ifndef PERCEPTION_FORCERESISTANCEPERCEPTOR_H
#define PERCEPTION_FORCERESISTANCEPERCEPTOR_H

#include "korvane_lib/math/Vector3.h"
#include "perception/Perceptor.h"
#include "representations/ForceResistanceData.h"

namespace perception {

/**
 * One foot's force-resistance sensor: (FRP (n name) (c px py pz) (f fx fy fz)),
 * kept as sent. The trimmed name replaces the base name.
 */
class ForceResistancePerceptor : public Perceptor {
public:
    /** Raises MalformedExpression for a short expression, boost::bad_lexical_cast for a non-number. */
    explicit ForceResistancePerceptor(utils::parser::ParserTreeNode& node);

    korvane_lib::math::Vector3<double> getOriginCoordinates() const;
    korvane_lib::math::Vector3<double> getForce() const;
    representations::ForceResistanceData getForceResistanceData() const;

private:
    korvane_lib::math::Vector3<double> originCoordinates;
    korvane_lib::math::Vector3<double> force;
    representations::ForceResistanceData forceResistanceData;
};

} // namespace perception

#endif
