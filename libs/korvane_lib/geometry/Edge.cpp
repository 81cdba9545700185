/*
 * Links two vertices to at most two triangles; attach fills a free slot and ignores a third
 * triangle, so an old one must be detached before its replacement comes.
 */
#include "korvane_lib/geometry/Edge.h"

namespace korvane_lib {
namespace geometry {

Edge::Edge(int id, Vertex *vertex1, Vertex *vertex2)
    : id(id), vertex1(vertex1), vertex2(vertex2), triangle1(nullptr), triangle2(nullptr) {
}

void Edge::attach(Triangle *t) {
    if (triangle1 == t || triangle2 == t) {
        return;
    }
    if (triangle1 == nullptr) {
        triangle1 = t;
    } else if (triangle2 == nullptr) {
        triangle2 = t;
    }
}

void Edge::detach(Triangle *t) {
    if (triangle1 == t) {
        triangle1 = nullptr;
    }
    if (triangle2 == t) {
        triangle2 = nullptr;
    }
}

// Expects t to be attached, since any other pointer yields triangle1; null means that t is alone
// on this edge.
Triangle *Edge::otherTriangle(const Triangle *t) const {
    return triangle1 != t ? triangle1 : triangle2;
}

bool Edge::hasEnd(const Vertex *v) const {
    return vertex1 == v || vertex2 == v;
}

bool Edge::joins(const Vertex *a, const Vertex *b) const {
    return (vertex1 == a && vertex2 == b) || (vertex1 == b && vertex2 == a);
}

} // namespace geometry
} // namespace korvane_lib
