#ifndef PERCEPTION_VISIBLELINE_H
#define PERCEPTION_VISIBLELINE_H

#include "korvane_lib/math/Pose3D.h"
#include "korvane_lib/math/Vector3.h"
#include "perception/VisibleObject.h"

namespace perception {

/**
 * A seen field line: (L (pol d1 h1 v1) (pol d2 h2 v2)). The inherited
 * position is its first end.
 */
class VisibleLine : public VisibleObject {
public:
    VisibleLine();
    /** Raises MalformedExpression when an end's polar coordinates are missing. */
    explicit VisibleLine(utils::parser::ParserTreeNode& node);
    ~VisibleLine() override;

    /** Transforms both ends by the same pose. */
    void transformPosition(korvane_lib::math::Pose3D& pose) override;

    korvane_lib::math::Vector3<double> getPosition2() const;
    double getDistance2() const;
    double getHorizontalAngle2() const;
    double getHorizontalAngleDeg2() const;
    double getLatitudeAngle2() const;
    double getLatitudeAngleDeg2() const;

private:
    korvane_lib::math::Vector3<double> position2;
};

} // namespace perception

#endif
