#ifndef KORVANE_LIB_GEOMETRY_LINE2DDELAUNAY_H
#define KORVANE_LIB_GEOMETRY_LINE2DDELAUNAY_H

namespace korvane_lib {
namespace geometry {

/** Tolerance of the triangulation's collinearity tests on lines. */
class Line2DDelaunay {
public:
    static constexpr double EPSILON = 1e-10;
};

} // namespace geometry
} // namespace korvane_lib

#endif
