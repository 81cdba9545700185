#ifndef KORVANE_LIB_GEOMETRY_DELAUNAYTRIANGULATION_H
#define KORVANE_LIB_GEOMETRY_DELAUNAYTRIANGULATION_H

#include <map>
#include <vector>

#include <boost/array.hpp>

#include "korvane_lib/geometry/Edge.h"
#include "korvane_lib/geometry/Rect2D.h"
#include "korvane_lib/geometry/Triangle.h"
#include "korvane_lib/geometry/Vector2D.h"
#include "korvane_lib/geometry/Vertex.h"

namespace korvane_lib {
namespace geometry {

/// The three sides of a triangle as pairs of vertex indices.
const int edge_pairs[3][2] = {{0, 1}, {1, 2}, {2, 0}};

/**
 * Incremental Delaunay triangulation of plane points.
 *
 * All points are enclosed in one large initial triangle, inserted one by one
 * (splitting the containing triangle into three, or the two triangles on the
 * edge the point lies on into four), the Delaunay property is restored after
 * each insertion by recursive edge flips, and finally every triangle touching a
 * corner of the initial triangle is removed. Vertex ids are the indices of the
 * points in the input list.
 *
 * A failed insertion (a point outside every triangle, a point on an existing
 * vertex, a degenerate new triangle) leaves no triangles; the vertices remain.
 *
 * Edges and triangles refer to each other and to the vertices by plain
 * pointers and are owned (and deleted) by the triangulation alone. Copies are
 * deep: a copy owns its own vertices, edges and triangles.
 */
class DelaunayTriangulation {
public:
    /// Tolerance of the orientation, collinearity and degeneracy tests.
    static constexpr double EPSILON = 1e-10;

    DelaunayTriangulation();
    explicit DelaunayTriangulation(const Rect2D &rect);
    DelaunayTriangulation(const DelaunayTriangulation &other);
    DelaunayTriangulation &operator=(const DelaunayTriangulation &other);
    ~DelaunayTriangulation();

    /**
     * Appends every point, in order, with its index in the vertex list as id.
     * No duplicate test. Adding vertices to a computed triangulation discards
     * its triangles, which would otherwise point into the old vertex list.
     */
    void addVertices(const std::vector<Vector2D> &points);

    /**
     * Appends (x, y) unless some vertex lies at a squared distance below
     * Vector2D::EPSILON; returns the new id, or -1 for a duplicate.
     */
    int addVertex(double x, double y);

    /**
     * Triangulates the vertices. A second compute on a computed triangulation
     * discards the previous result and triangulates the vertices afresh.
     */
    void compute();

    /** The triangle that contains the point or has it on an edge; null if none. */
    Triangle *findTriangleContains(const Vector2D &point);

    /**
     * 0 when no triangle contains the point, 1 when one has it strictly inside,
     * 2 when one has it on an edge (the lowest id wins); *found is set for 1 and 2
     * (found may be null when only the result is wanted).
     */
    int findTriangleContains(const Vector2D &point, Triangle **found);

    /** The closest vertex within a squared distance of 1e7; null if none. */
    Vertex *findNearestVertex(const Vector2D &point);

    /** The vertex with this id; null for an id outside the vertex list. */
    Vertex *getVertex(int id);

    /** Removes the result and the vertices. */
    void clear();

    /** Deletes all triangles and edges and restarts the ids; the vertices stay. */
    void clearResults();

    /** An initial triangle around all vertices (nothing without vertices). */
    void createInitialTriangle();
    /** An initial triangle around the rectangle; discards any previous result. */
    void createInitialTriangle(const Rect2D &rect);

    /** Inserts p, which lies strictly inside t. False when the insertion fails. */
    bool updateContainedVertex(Vertex *p, Triangle *t);
    /** Inserts p, which lies on an edge of t. False when the insertion fails. */
    bool updateOnlineVertex(Vertex *p, Triangle *t);
    /** Restores the Delaunay property across e, the side of t opposite p. */
    bool legalizeEdge(Triangle *t, Vertex *p, Edge *e);
    /** Removes the initial corners' edges and their triangles. */
    void removeInitialVertices();

    int nextEdgeId;
    int nextTriangleId;
    boost::array<Vertex, 3> initialVertices;
    std::vector<Vertex> vertices;
    std::map<int, Edge *> edges;
    std::map<int, Triangle *> triangles;

private:
    Edge *newEdge(Vertex *a, Vertex *b);
    Triangle *newTriangle(Edge *e0, Edge *e1, Edge *e2);
    void deleteTriangle(Triangle *t);
    void deleteEdge(Edge *e);
    /** Discards a previous result before the vertex list changes. */
    void discardComputedResult();
    void copyFrom(const DelaunayTriangulation &other);

    /// True while the triangles are the result of compute (they then point into vertices).
    bool computed;

    /**
     * The triangles in the map's order with their circumcircles (which never
     * change after a triangle is made), for the point search: it reads them
     * one after another instead of walking the map's nodes and every
     * triangle. Built on the first search after the triangles changed.
     */
    struct SearchEntry {
        Vector2D circumcenter;
        double radius;
        Triangle *triangle;
    };
    std::vector<SearchEntry> searchEntries;
    bool searchEntriesValid;
};

} // namespace geometry
} // namespace korvane_lib

#endif
