#ifndef PERCEPTION_VISIBLEOBJECT_H
#define PERCEPTION_VISIBLEOBJECT_H

#include <string>

#include "korvane_lib/math/Pose3D.h"
#include "korvane_lib/math/Vector3.h"
#include "perception/Perceptor.h"
#include "perception/VisibleObjectType.h"

namespace perception {

/**
 * An object of a "See" expression, with its position in Cartesian camera
 * coordinates (x toward zero horizontal and vertical angle, y toward positive
 * horizontal angle, z toward positive vertical angle) until modeling moves it
 * into the body frame with transformPosition. Lives for one message.
 */
class VisibleObject : public Perceptor {
public:
    /** Position (0, 0, 0), type NOT_SET, name "unknown". */
    VisibleObject();
    VisibleObject(std::string name, VisibleObjectType::VISIBLE_OBJECT_TYPE type,
                  korvane_lib::math::Vector3<double> position);
    /**
     * Name and type from the node's text, position from the polar triple of
     * its first child (distance, horizontal and vertical angle in degrees,
     * read leniently). Raises MalformedExpression without a first child or
     * with fewer than three numbers.
     */
    explicit VisibleObject(utils::parser::ParserTreeNode& node);
    ~VisibleObject() override;

    /** position := R position + t. */
    virtual void transformPosition(korvane_lib::math::Pose3D& pose);

    korvane_lib::math::Vector3<double> getPosition() const;
    std::string getName() const;
    VisibleObjectType::VISIBLE_OBJECT_TYPE& getVisibleObjectType();
    /** Sets the type from a name; a name of no known kind leaves it unchanged. */
    void setObjectType(std::string objectName);

    double getDistance() const;
    double getHorizontalAngle() const;
    double getHorizontalAngleDeg() const;
    double getLatitudeAngle() const;
    double getLatitudeAngleDeg() const;

protected:
    /** setObjectType on a view of the name, for the decoders. */
    void setObjectTypeFrom(std::string_view objectName);
    /** The value of a polar sub-expression's text (after its key word). */
    static std::string_view polarValue(const utils::parser::ParserTreeNode& node, std::size_t index);
    /** Largest distance, in metres, at which a seen object is believed. */
    static constexpr double MAX_SEEN_DISTANCE = 1000.0;
    /**
     * Cartesian position of distance d, horizontal angle h and vertical angle v (degrees);
     * raises MalformedExpression for a distance beyond MAX_SEEN_DISTANCE.
     */
    static korvane_lib::math::Vector3<double> fromPolar(double d, double h, double v);
    /** A polar value's three leading numbers, read leniently; trims the value first when asked. */
    static korvane_lib::math::Vector3<double> polarToPositionLenient(std::string_view value,
                                                                      bool trimFirst);
    /** Length as the single-precision root of the double-precision sum of squares. */
    static double lengthOf(const korvane_lib::math::Vector3<double>& v);

    korvane_lib::math::Vector3<double> position;
    VisibleObjectType::VISIBLE_OBJECT_TYPE visibleObjectType;
    std::string name;
};

} // namespace perception

#endif
