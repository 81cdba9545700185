#ifndef KORVANE_LIB_GEOMETRY_VERTEX_H
#define KORVANE_LIB_GEOMETRY_VERTEX_H

#include "korvane_lib/geometry/Vector2D.h"

namespace korvane_lib {
namespace geometry {

/**
 * A vertex of a triangulation. Input vertices carry their index in the input
 * list as id; the corners of the enclosing initial triangle carry -1, -2, -3.
 */
class Vertex {
public:
    int id;
    Vector2D position;

    Vertex() : id(0) {}
    Vertex(int id, const Vector2D &position) : id(id), position(position) {}
};

} // namespace geometry
} // namespace korvane_lib

#endif
