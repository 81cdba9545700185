#ifndef MODELING_BOUNDINGBOX_H
#define MODELING_BOUNDINGBOX_H

#include <cmath>

#include "korvane_lib/math/RotationMatrix.h"
#include "korvane_lib/math/Vector3.h"

namespace modeling {

/** Extent of a body part in metres: length along x, width along y, height along z. */
class BoundingBox {
public:
    BoundingBox() : length(0.0), width(0.0), height(0.0) {}
    /** A box. */
    BoundingBox(double length, double width, double height) : length(length), width(width), height(height) {}
    /** A cylinder along z. */
    BoundingBox(double height, double radius) : length(2.0 * radius), width(2.0 * radius), height(height) {}
    /** A sphere. */
    explicit BoundingBox(double radius) : length(2.0 * radius), width(2.0 * radius), height(2.0 * radius) {}
    virtual ~BoundingBox() = default;

    double getLength() const { return length; }
    double getWidth() const { return width; }
    double getHeight() const { return height; }

    /** Turns the extent vector by the rotation; extents stay non-negative. */
    void transform(const korvane_lib::math::RotationMatrix& rotation) {
        const korvane_lib::math::Vector3<double> turned =
            rotation * korvane_lib::math::Vector3<double>(length, width, height);
        length = std::fabs(turned.x);
        width = std::fabs(turned.y);
        height = std::fabs(turned.z);
    }

private:
    double length;
    double width;
    double height;
};

} // namespace modeling

#endif
