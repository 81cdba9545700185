/*
 * Links a triangle to its edges and vertices and derives its circumcircle. The edge-based
 * constructor picks the corners, registers the triangle with each edge and then computes the
 * circle, while the other constructor takes all parts as given. The destructor undoes the
 * registration, so the edges must still exist when a triangle is destroyed.
 */
#include "korvane_lib/geometry/Triangle.h"

#include <cmath>

namespace korvane_lib {
namespace geometry {

namespace {
// Below this |D| the three corners are taken as collinear.
constexpr double DEGENERACY_EPSILON = 1e-10;
} // namespace

Triangle::Triangle(int id, Edge *e0, Edge *e1, Edge *e2) : id(id), radius(0.0) {
    edges = {{e0, e1, e2}};
    vertices[0] = e0->vertex1;
    vertices[1] = e0->vertex2;
    // e1 must share one end with e0; its other end is the third corner. With e0 = P-Q and e1 =
    // Q-R, vertex1 is Q, so R is taken from vertex2.
    vertices[2] = (e1->vertex1 != vertices[0] && e1->vertex1 != vertices[1]) ? e1->vertex1
                                                                              : e1->vertex2;
    for (Edge *e : edges) {
        e->attach(this);
    }
    computeCircumcircle();
}

Triangle::Triangle(int id, const boost::array<Vertex *, 3> &vertices,
                   const boost::array<Edge *, 3> &edges, const Vector2D &circumcenter,
                   double radius)
    : id(id), vertices(vertices), edges(edges), circumcenter(circumcenter), radius(radius) {
}

Triangle::~Triangle() {
    for (Edge *e : edges) {
        if (e != nullptr) {
            e->detach(this);
        }
    }
}

bool Triangle::isDegenerate() const {
    // Exact comparison works because computeCircumcircle assigns the marker directly and never
    // computes it.
    return circumcenter.x == Vector2D::ERROR_VALUE || circumcenter.y == Vector2D::ERROR_VALUE;
}

Vertex *Triangle::vertexOpposite(const Edge *e) const {
    for (Vertex *v : vertices) {
        if (!e->hasEnd(v)) {
            return v;
        }
    }
    return nullptr;
}

Edge *Triangle::edgeJoining(const Vertex *a, const Vertex *b) const {
    for (Edge *e : edges) {
        if (e->joins(a, b)) {
            return e;
        }
    }
    return nullptr;
}

void Triangle::computeCircumcircle() {
    const Vector2D &A = vertices[0]->position;
    const Vector2D &B = vertices[1]->position;
    const Vector2D &C = vertices[2]->position;
    // D is twice the signed area, positive when A, B, C run counter-clockwise; the sign cancels in
    // the centre, so corner order does not matter. For (0, 0), (4, 0), (0, 3), D is 12, the centre
    // (2, 1.5) and the radius 2.5.
    const double D = (C.y - A.y) * (B.x - A.x) - (C.x - A.x) * (B.y - A.y);
    if (std::fabs(D) < DEGENERACY_EPSILON) {
        circumcenter = Vector2D(Vector2D::ERROR_VALUE, Vector2D::ERROR_VALUE);
    } else {
        const double LB = (B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y);
        const double LC = (C.x - A.x) * (C.x - A.x) + (C.y - A.y) * (C.y - A.y);
        const double k = 0.5 / D;
        circumcenter.x = A.x + ((C.y - A.y) * LB - (B.y - A.y) * LC) * k;
        circumcenter.y = A.y + ((B.x - A.x) * LC - (C.x - A.x) * LB) * k;
    }
    const double dx = circumcenter.x - A.x;
    const double dy = circumcenter.y - A.y;
    // For a degenerate triangle this overflows to infinity, as intended.
    radius = std::sqrt(dx * dx + dy * dy);
}

} // namespace geometry
} // namespace korvane_lib

