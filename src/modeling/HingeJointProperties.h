#ifndef MODELING_HINGEJOINTPROPERTIES_H
#define MODELING_HINGEJOINTPROPERTIES_H

#include <string>

#include "korvane_lib/math/Vector3.h"
#include "representations/NaoJoints.h"

namespace modeling {

/** The hinge that joins a body part to its parent. */
struct HingeJointProperties {
    // Index of a part without a joint (the torso).
    static constexpr int NO_JOINT = 23;

    HingeJointProperties()
        : name(), joint(static_cast<representations::NaoJoints::HINGE_JOINTS>(NO_JOINT)), anchor(), axis(),
          minAngle(0.0), maxAngle(0.0) {}
    HingeJointProperties(std::string name, representations::NaoJoints::HINGE_JOINTS joint,
                         korvane_lib::math::Vector3<double> anchor, korvane_lib::math::Vector3<double> axis,
                         double minAngle, double maxAngle)
        : name(std::move(name)), joint(joint), anchor(anchor), axis(axis), minAngle(minAngle),
          maxAngle(maxAngle) {}

    std::string name;
    representations::NaoJoints::HINGE_JOINTS joint;
    // Joint position relative to the centre of the part it moves, in that part's frame (m).
    korvane_lib::math::Vector3<double> anchor;
    // Unit axis of rotation in the part's frame.
    korvane_lib::math::Vector3<double> axis;
    double minAngle;
    double maxAngle;
};

} // namespace modeling

#endif
