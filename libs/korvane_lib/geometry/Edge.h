#ifndef KORVANE_LIB_GEOMETRY_EDGE_H
#define KORVANE_LIB_GEOMETRY_EDGE_H

#include "korvane_lib/geometry/Vertex.h"

namespace korvane_lib {
namespace geometry {

class Triangle;

/**
 * An edge of a triangulation between two vertices, with the (at most two)
 * triangles it borders. Neither the vertices nor the triangles are owned.
 */
class Edge {
public:
    int id;
    Vertex *vertex1;
    Vertex *vertex2;
    Triangle *triangle1;
    Triangle *triangle2;

    Edge(int id, Vertex *vertex1, Vertex *vertex2);

    /**
     * Records that t borders this edge: nothing if already held, otherwise the
     * first free slot; with both slots taken, nothing.
     */
    void attach(Triangle *t);

    /** Frees every slot that holds t. */
    void detach(Triangle *t);

    /** The triangle on the other side from t (null when there is none). */
    Triangle *otherTriangle(const Triangle *t) const;

    bool hasEnd(const Vertex *v) const;
    bool joins(const Vertex *a, const Vertex *b) const;
};

} // namespace geometry
} // namespace korvane_lib

#endif
