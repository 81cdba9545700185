#ifndef MODELING_BODYPARTPROPERTIES_H
#define MODELING_BODYPARTPROPERTIES_H

#include <string>
#include <vector>

#include "korvane_lib/math/Vector3.h"
#include "modeling/BodyPartType.h"
#include "modeling/BoundingBox.h"
#include "modeling/HingeJointProperties.h"

namespace modeling {

/** One rigid part of the body tree. */
struct BodyPartProperties {
    BodyPartProperties() : name(), type(NONE), parent(NONE), translation(), mass(0.0), box(), joint(), children() {}
    BodyPartProperties(std::string name, BodyPartType type, BodyPartType parent,
                       korvane_lib::math::Vector3<double> translation, double mass, BoundingBox box,
                       HingeJointProperties joint)
        : name(std::move(name)), type(type), parent(parent), translation(translation), mass(mass), box(box),
          joint(std::move(joint)), children() {}

    std::string name;
    BodyPartType type;
    BodyPartType parent;
    // Position of the part's centre relative to its parent's centre, all joints at zero (m).
    korvane_lib::math::Vector3<double> translation;
    double mass;
    BoundingBox box;
    HingeJointProperties joint;
    std::vector<BodyPartType> children;
};

} // namespace modeling

#endif
