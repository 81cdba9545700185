#ifndef KORVANE_LIB_MATH_POSE3D_H
#define KORVANE_LIB_MATH_POSE3D_H

#include "korvane_lib/math/RotationMatrix.h"
#include "korvane_lib/math/Vector3.h"

namespace korvane_lib {
namespace math {

/**
 * A rigid transform: maps a point p to rotation * p + translation.
 * Used for the body chain and for moving seen objects into the root frame.
 */
class Pose3D {
public:
    RotationMatrix rotation;
    Vector3<double> translation;

    Pose3D() : rotation(), translation() {}
    Pose3D(const RotationMatrix& rotation, const Vector3<double>& translation)
        : rotation(rotation), translation(translation) {}
    explicit Pose3D(const RotationMatrix& rotation) : rotation(rotation), translation() {}
    explicit Pose3D(const Vector3<double>& translation) : rotation(), translation(translation) {}

    /// Transform of a point: rotation * p + translation.
    Vector3<double> operator*(const Vector3<double>& point) const {
        return rotation * point + translation;
    }

    /**
     * Composition: other is expressed relative to this pose, so the result
     * is (R1 * R2, R1 * t2 + t1).
     */
    Pose3D operator*(const Pose3D& other) const {
        return Pose3D(rotation * other.rotation, rotation * other.translation + translation);
    }

    Pose3D& operator*=(const Pose3D& other) {
        *this = *this * other;
        return *this;
    }

    /// The inverse transform (R^T, -R^T * t).
    Pose3D inverse() const {
        const RotationMatrix inverted = rotation.transpose();
        return Pose3D(inverted, -(inverted * translation));
    }
};

}  // namespace math
}  // namespace korvane_lib

#endif
