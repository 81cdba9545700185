#ifndef KORVANE_LIB_GEOMETRY_RECT2D_H
#define KORVANE_LIB_GEOMETRY_RECT2D_H

namespace korvane_lib {
namespace geometry {

/** An axis-aligned rectangle given by its lower-left corner and its size. */
class Rect2D {
public:
    double x;
    double y;
    double width;
    double height;

    Rect2D() : x(0.0), y(0.0), width(0.0), height(0.0) {}
    Rect2D(double x, double y, double width, double height)
        : x(x), y(y), width(width), height(height) {}
};

} // namespace geometry
} // namespace korvane_lib

#endif
