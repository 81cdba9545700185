#ifndef KORVANE_LIB_GEOMETRY_VECTOR2D_H
#define KORVANE_LIB_GEOMETRY_VECTOR2D_H

namespace korvane_lib {
namespace geometry {

/** A point of the plane as the triangulation sees it. Plain value. */
class Vector2D {
public:
    /// Squared-distance threshold below which addVertex counts a point as a duplicate.
    static constexpr double EPSILON = 1e-6;
    /// Marks the missing circumcentre of a degenerate triangle.
    static constexpr double ERROR_VALUE = 1.79769e+308;

    double x;
    double y;

    Vector2D() : x(0.0), y(0.0) {}
    Vector2D(double x, double y) : x(x), y(y) {}

    Vector2D operator+(const Vector2D &other) const { return Vector2D(x + other.x, y + other.y); }
    Vector2D operator-(const Vector2D &other) const { return Vector2D(x - other.x, y - other.y); }
    bool operator==(const Vector2D &other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vector2D &other) const { return !(*this == other); }
};

} // namespace geometry
} // namespace korvane_lib

#endif
