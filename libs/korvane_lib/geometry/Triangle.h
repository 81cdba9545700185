#ifndef KORVANE_LIB_GEOMETRY_TRIANGLE_H
#define KORVANE_LIB_GEOMETRY_TRIANGLE_H

#include <boost/array.hpp>

#include "korvane_lib/geometry/Edge.h"
#include "korvane_lib/geometry/Vector2D.h"
#include "korvane_lib/geometry/Vertex.h"

namespace korvane_lib {
namespace geometry {

/**
 * A triangle of a triangulation, made of three edges (kept in the given order)
 * and their three vertices, with its circumcircle. It attaches itself to its
 * edges when created and detaches itself when destroyed.
 */
class Triangle {
public:
    int id;
    boost::array<Vertex *, 3> vertices;
    boost::array<Edge *, 3> edges;
    /// (ERROR_VALUE, ERROR_VALUE) for a degenerate triangle.
    Vector2D circumcenter;
    double radius;

    /**
     * vertices[0] and vertices[1] are e0's ends, vertices[2] the end of e1 that
     * is neither of them.
     */
    Triangle(int id, Edge *e0, Edge *e1, Edge *e2);

    /**
     * Rebuilds a triangle from its parts without touching the edges; the
     * caller links the edges to it (used when a triangulation is copied).
     */
    Triangle(int id, const boost::array<Vertex *, 3> &vertices,
             const boost::array<Edge *, 3> &edges, const Vector2D &circumcenter, double radius);

    Triangle(const Triangle &) = delete;
    Triangle &operator=(const Triangle &) = delete;
    ~Triangle();

    bool isDegenerate() const;

    /** The first of the three vertices that is not an end of e; null if none. */
    Vertex *vertexOpposite(const Edge *e) const;

    /** The first of the three edges that joins a and b; null if none. */
    Edge *edgeJoining(const Vertex *a, const Vertex *b) const;

private:
    void computeCircumcircle();
};

} // namespace geometry
} // namespace korvane_lib

#endif
