/*
 * Decodes the name, kind and position of a seen object and answers distance and angle queries
 * about it. A node's text sets name and kind, while its first child passes through polarValue,
 * polarToPositionLenient and fromPolar to become a Cartesian position. Only that position is
 * stored, so distances and angles are computed from it on each call and follow whatever
 * transformPosition has done. Derived classes reuse the same protected helpers for their own
 * points.
 */
#include "perception/VisibleObject.h"

#include <cmath>

#include "korvane_lib/math/MathUtils.h"
#include "perception/MalformedExpression.h"
#include "representations/FlagType.h"
#include "representations/GoalPostType.h"

namespace perception {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Vector3;

VisibleObject::VisibleObject()
    : Perceptor(), position(), visibleObjectType(VisibleObjectType::NOT_SET), name("unknown") {}

VisibleObject::VisibleObject(std::string objectName, VisibleObjectType::VISIBLE_OBJECT_TYPE type,
                             Vector3<double> objectPosition)
    : Perceptor(), position(objectPosition), visibleObjectType(type), name(std::move(objectName)) {}

// The Perceptor part is default-constructed, so its type code is NONE; the name kept here is the
// node's text untrimmed, while the kind is judged on the trimmed text.
VisibleObject::VisibleObject(utils::parser::ParserTreeNode& node)
    : Perceptor(), position(), visibleObjectType(VisibleObjectType::NOT_SET), name(node.text) {
    setObjectTypeFrom(trimmed(std::string_view(node.text)));
    position = polarToPositionLenient(polarValue(node, 0), true);
}

VisibleObject::~VisibleObject() = default;

void VisibleObject::transformPosition(korvane_lib::math::Pose3D& pose) {
    position = pose * position;
}

Vector3<double> VisibleObject::getPosition() const {
    return position;
}

std::string VisibleObject::getName() const {
    return name;
}

// Returns a reference, so a caller can overwrite the kind.
VisibleObjectType::VISIBLE_OBJECT_TYPE& VisibleObject::getVisibleObjectType() {
    return visibleObjectType;
}

void VisibleObject::setObjectType(std::string objectName) {
    setObjectTypeFrom(objectName);
}

void VisibleObject::setObjectTypeFrom(std::string_view objectName) {
    // Ball, player and line have one-letter names, flags and goal posts
    // three letters; any other name changes nothing.
    if (objectName.size() == 1) {
        switch (objectName[0]) {
        case 'B':
            visibleObjectType = VisibleObjectType::BALL;
            break;
        case 'P':
            visibleObjectType = VisibleObjectType::PLAYER;
            break;
        case 'L':
            visibleObjectType = VisibleObjectType::LINE;
            break;
        default:
            break;
        }
    } else if (objectName.size() == 3) {
        const std::string name3(objectName);
        // Flags are tried first, goal posts only when the name is no flag.
        if (representations::FlagType::identifyType(name3) != representations::FlagType::UNKNOWN) {
            visibleObjectType = VisibleObjectType::FLAG;
        } else if (representations::GoalPostType::identifyType(name3) !=
                   representations::GoalPostType::UNKNOWN) {
            visibleObjectType = VisibleObjectType::GOAL_POST;
        }
    }
}

double VisibleObject::getDistance() const {
    return lengthOf(position);
}

double VisibleObject::getHorizontalAngle() const {
    // atan2 keeps the quadrant: x = -1, y = 1 gives 135 degrees, where a plain y / x would give
    // -45.
    return std::atan2(position.y, position.x);
}

double VisibleObject::getHorizontalAngleDeg() const {
    return MathUtils::radiansToDegrees(getHorizontalAngle());
}

double VisibleObject::getLatitudeAngle() const {
    // Elevation above the x-y plane: position (3, 0, 4) has length 5, so asin(0.8) is about 53.1
    // degrees.
    return std::asin(position.z / lengthOf(position));
}

double VisibleObject::getLatitudeAngleDeg() const {
    return MathUtils::radiansToDegrees(getLatitudeAngle());
}

// For a child text "pol 5 0 0" the result is "5 0 0", a view into the node's own text, so the node
// must outlive it.
std::string_view VisibleObject::polarValue(const utils::parser::ParserTreeNode& node, std::size_t index) {
    if (node.children.size() <= index) {
        throw MalformedExpression("seen object without its polar coordinates");
    }
    return valueOf(node.children[index]->text);
}

Vector3<double> VisibleObject::fromPolar(double d, double h, double v) {
    // Nothing on or around a 30 m by 20 m field is this far away: such a
    // distance is damage, and fed to the trackers it overflows their
    // velocity estimates.
    if (!(std::fabs(d) <= MAX_SEEN_DISTANCE)) {
        // The test is written as a negated <= so that NaN, which fails every comparison, is
        // rejected too.
        throw MalformedExpression("seen object farther than anything on the field");
    }
    const double theta = MathUtils::degreesToRadians(h);
    const double phi = MathUtils::degreesToRadians(v);
    const double cosPhi = std::cos(phi);
    // With d = 10, h = 0, v = 30 this gives about (8.66, 0, 5): the cosine of the vertical angle
    // shortens the horizontal part, and the sine gives the height.
    return Vector3<double>(d * std::cos(theta) * cosPhi, d * std::sin(theta) * cosPhi,
                           d * std::sin(phi));
}

Vector3<double> VisibleObject::polarToPositionLenient(std::string_view value, bool trimFirst) {
    std::string_view tokens[3];
    // Each single blank separates words, so an untrimmed " 5 0 0" would start with an empty word
    // and shift the numbers by one. Words beyond the third are ignored.
    if (splitAtBlanks(trimFirst ? trimmed(value) : value, tokens, 3) < 3) {
        throw MalformedExpression("polar coordinates with fewer than three numbers");
    }
    return fromPolar(toDoubleLenient(tokens[0]), toDoubleLenient(tokens[1]),
                     toDoubleLenient(tokens[2]));
}

double VisibleObject::lengthOf(const Vector3<double>& v) {
    const double sumOfSquares = v.x * v.x + v.y * v.y + v.z * v.z;
    // Narrowing to float before the root limits the result to about seven significant digits;
    // every distance and latitude angle here goes through it.
    return static_cast<double>(std::sqrt(static_cast<float>(sumOfSquares)));
}

} // namespace perception
