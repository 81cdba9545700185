/*
 * Extends a seen object with a second end point, for field lines. The base constructor decodes the
 * first end from child 0 and this class the second from child 1; the angle and distance methods
 * then repeat the base formulas on that second point.
 */
#include "perception/VisibleLine.h"

#include <cmath>

#include "korvane_lib/math/MathUtils.h"

namespace perception {

using korvane_lib::math::MathUtils;

VisibleLine::VisibleLine() : VisibleObject(), position2() {}

VisibleLine::VisibleLine(utils::parser::ParserTreeNode& node) : VisibleObject(node), position2() {
    // Replaces the name the base copied untrimmed from the node's text.
    name = "L";
    position2 = polarToPositionLenient(polarValue(node, 1), false);
}

VisibleLine::~VisibleLine() = default;

void VisibleLine::transformPosition(korvane_lib::math::Pose3D& pose) {
    // The base moves the first end; both must move together or the line would span two coordinate
    // frames.
    VisibleObject::transformPosition(pose);
    position2 = pose * position2;
}

korvane_lib::math::Vector3<double> VisibleLine::getPosition2() const {
    return position2;
}

double VisibleLine::getDistance2() const {
    return lengthOf(position2);
}

double VisibleLine::getHorizontalAngle2() const {
    return std::atan2(position2.y, position2.x);
}

double VisibleLine::getHorizontalAngleDeg2() const {
    return MathUtils::radiansToDegrees(getHorizontalAngle2());
}

double VisibleLine::getLatitudeAngle2() const {
    return std::asin(position2.z / lengthOf(position2));
}

double VisibleLine::getLatitudeAngleDeg2() const {
    return MathUtils::radiansToDegrees(getLatitudeAngle2());
}

} // namespace perception
