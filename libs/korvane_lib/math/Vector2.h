#ifndef KORVANE_LIB_MATH_VECTOR2_H
#define KORVANE_LIB_MATH_VECTOR2_H

#include <cmath>

namespace korvane_lib {
namespace math {

/**
 * A planar vector (point, offset or velocity). Positions are in metres.
 * Plain value: copied freely, no virtual operations.
 */
template <typename T>
class Vector2 {
public:
    T x;
    T y;

    Vector2() : x(0), y(0) {}
    Vector2(T x, T y) : x(x), y(y) {}

    Vector2 operator+(const Vector2& other) const { return Vector2(x + other.x, y + other.y); }
    Vector2 operator-(const Vector2& other) const { return Vector2(x - other.x, y - other.y); }
    Vector2 operator-() const { return Vector2(-x, -y); }
    Vector2 operator*(T factor) const { return Vector2(x * factor, y * factor); }
    Vector2 operator/(T divisor) const { return Vector2(x / divisor, y / divisor); }

    Vector2& operator+=(const Vector2& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    Vector2& operator*=(T factor) {
        x *= factor;
        y *= factor;
        return *this;
    }
    Vector2& operator/=(T divisor) {
        x /= divisor;
        y /= divisor;
        return *this;
    }

    bool operator==(const Vector2& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vector2& other) const { return !(*this == other); }

    /// Euclidean length, in double precision.
    double length() const {
        return std::sqrt(static_cast<double>(x) * static_cast<double>(x) +
                         static_cast<double>(y) * static_cast<double>(y));
    }

    /// Scales this vector to unit length in place; a zero vector stays zero.
    Vector2& normalize() {
        const double len = length();
        if (len != 0.0) {
            x = static_cast<T>(x / len);
            y = static_cast<T>(y / len);
        }
        return *this;
    }

    /// A unit-length copy of this vector; a zero vector gives zero.
    Vector2 normalized() const {
        Vector2 copy(*this);
        copy.normalize();
        return copy;
    }

    /// Distance between the points this and other.
    double distance(const Vector2& other) const { return (*this - other).length(); }
};

template <typename T>
inline Vector2<T> operator*(T factor, const Vector2<T>& v) {
    return v * factor;
}

}  // namespace math
}  // namespace korvane_lib

#endif
