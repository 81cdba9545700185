#ifndef KORVANE_LIB_MATH_VECTOR3_H
#define KORVANE_LIB_MATH_VECTOR3_H

#include <cmath>

namespace korvane_lib {
namespace math {

/**
 * A spatial vector: body-part positions, seen positions in camera
 * coordinates, accelerations, angular velocities, forces.
 * Plain value: copied freely, no virtual operations.
 */
template <typename T>
class Vector3 {
public:
    T x;
    T y;
    T z;

    Vector3() : x(0), y(0), z(0) {}
    Vector3(T x, T y, T z) : x(x), y(y), z(z) {}

    Vector3 operator+(const Vector3& other) const {
        return Vector3(x + other.x, y + other.y, z + other.z);
    }
    Vector3 operator-(const Vector3& other) const {
        return Vector3(x - other.x, y - other.y, z - other.z);
    }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }
    Vector3 operator*(T factor) const { return Vector3(x * factor, y * factor, z * factor); }
    Vector3 operator/(T divisor) const { return Vector3(x / divisor, y / divisor, z / divisor); }

    Vector3& operator+=(const Vector3& other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    Vector3& operator*=(T factor) {
        x *= factor;
        y *= factor;
        z *= factor;
        return *this;
    }
    Vector3& operator/=(T divisor) {
        x /= divisor;
        y /= divisor;
        z /= divisor;
        return *this;
    }

    bool operator==(const Vector3& other) const {
        return x == other.x && y == other.y && z == other.z;
    }
    bool operator!=(const Vector3& other) const { return !(*this == other); }

    /**
     * Euclidean length. The sum of squares is formed in double, but the
     * square root is taken in single precision and widened back: seen-object
     * distances and the rotation constructors are defined on this value, so
     * the rounding (about 1e-7 relative) is part of the result.
     */
    double length() const {
        const double sumOfSquares = static_cast<double>(x) * static_cast<double>(x) +
                                    static_cast<double>(y) * static_cast<double>(y) +
                                    static_cast<double>(z) * static_cast<double>(z);
        return static_cast<double>(std::sqrt(static_cast<float>(sumOfSquares)));
    }

    /// Distance between the points this and other.
    double distance(const Vector3& other) const { return (*this - other).length(); }
};

template <typename T>
inline Vector3<T> operator*(T factor, const Vector3<T>& v) {
    return v * factor;
}

}  // namespace math
}  // namespace korvane_lib

#endif
