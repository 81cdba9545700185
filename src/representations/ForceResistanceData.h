#ifndef REPRESENTATIONS_FORCERESISTANCEDATA_H
#define REPRESENTATIONS_FORCERESISTANCEDATA_H

#include "korvane_lib/math/Vector3.h"

namespace representations {

/**
 * One foot's force-resistance reading: the point of the sole at which the
 * force acts and the force vector, both as the server reports them.
 */
class ForceResistanceData {
public:
    ForceResistanceData();
    ForceResistanceData(korvane_lib::math::Vector3<double> originCoordinates,
                        korvane_lib::math::Vector3<double> force);
    virtual ~ForceResistanceData();

    korvane_lib::math::Vector3<double>& getOriginCoordinates();
    korvane_lib::math::Vector3<double>& getForce();

private:
    korvane_lib::math::Vector3<double> originCoordinates;
    korvane_lib::math::Vector3<double> force;
};

} // namespace representations

#endif // REPRESENTATIONS_FORCERESISTANCEDATA_H
