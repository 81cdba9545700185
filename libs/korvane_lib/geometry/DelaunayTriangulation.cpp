/*
 * Builds a triangulation by inserting the vertices one at a time into a large enclosing triangle.
 * For each vertex, compute asks findTriangleContains where it lies, lets updateContainedVertex or
 * updateOnlineVertex split the triangles there, and both pass the outer sides to legalizeEdge,
 * which flips edges recursively. The insertion steps do not undo their work when they return
 * false; compute then throws the whole result away. Edges and triangles point into the vertex
 * list, so that list must not grow while a result exists.
 */
#include "korvane_lib/geometry/DelaunayTriangulation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace korvane_lib {
namespace geometry {

namespace {

// The z component of the cross product: positive when v lies counter-clockwise from u, as (1, 0)
// and (0, 1) give 1, and zero when the two are parallel or one of them is zero.
double cross(const Vector2D &u, const Vector2D &v) {
    return u.x * v.y - u.y * v.x;
}

} // namespace

DelaunayTriangulation::DelaunayTriangulation()
    : nextEdgeId(0), nextTriangleId(0), computed(false), searchEntries(), searchEntriesValid(false) {
}

// The computed flag stays false here, so adding vertices keeps this triangle and the next compute
// inserts into it instead of building one around the vertices.
DelaunayTriangulation::DelaunayTriangulation(const Rect2D &rect) : DelaunayTriangulation() {
    createInitialTriangle(rect);
}

DelaunayTriangulation::DelaunayTriangulation(const DelaunayTriangulation &other)
    : DelaunayTriangulation() {
    copyFrom(other);
}

DelaunayTriangulation &DelaunayTriangulation::operator=(const DelaunayTriangulation &other) {
    // Without this test a self-assignment would delete the very edges and triangles it is about to
    // copy.
    if (this != &other) {
        clearResults();
        copyFrom(other);
    }
    return *this;
}

DelaunayTriangulation::~DelaunayTriangulation() {
    clearResults();
}

// Expects this object to hold no edges or triangles, since the maps are filled without deleting
// earlier entries; the copy constructor starts empty and the assignment clears first. Vertices are
// copied before anything else because mapVertex returns addresses inside the new lists.
void DelaunayTriangulation::copyFrom(const DelaunayTriangulation &other) {
    searchEntriesValid = false;
    nextEdgeId = other.nextEdgeId;
    nextTriangleId = other.nextTriangleId;
    initialVertices = other.initialVertices;
    vertices = other.vertices;
    computed = other.computed;

    // Every vertex pointer is either an initial corner or an element of the
    // vertex list; it maps to the element at the same place in this copy.
    auto mapVertex = [this, &other](const Vertex *v) -> Vertex * {
        if (v == nullptr) {
            return nullptr;
        }
        for (std::size_t k = 0; k < initialVertices.size(); ++k) {
            if (v == &other.initialVertices[k]) {
                return &initialVertices[k];
            }
        }
        return &vertices[static_cast<std::size_t>(v - other.vertices.data())];
    };

    // Edges and triangles refer to each other, so the copy takes three passes: edges without
    // triangles, then triangles using the copied edges, then the triangle links of the edges. The
    // two maps translate old addresses to new ones.
    std::unordered_map<const Edge *, Edge *> edgeMap;
    std::unordered_map<const Triangle *, Triangle *> triangleMap;
    for (const auto &entry : other.edges) {
        const Edge *e = entry.second;
        Edge *copy = new Edge(e->id, mapVertex(e->vertex1), mapVertex(e->vertex2));
        edges[entry.first] = copy;
        edgeMap[e] = copy;
    }
    auto mapEdge = [&edgeMap](const Edge *e) -> Edge * {
        auto found = edgeMap.find(e);
        return found == edgeMap.end() ? nullptr : found->second;
    };
    for (const auto &entry : other.triangles) {
        const Triangle *t = entry.second;
        boost::array<Vertex *, 3> triangleVertices;
        boost::array<Edge *, 3> triangleEdges;
        for (int i = 0; i < 3; ++i) {
            triangleVertices[i] = mapVertex(t->vertices[i]);
            triangleEdges[i] = mapEdge(t->edges[i]);
        }
        Triangle *copy =
            new Triangle(t->id, triangleVertices, triangleEdges, t->circumcenter, t->radius);
        triangles[entry.first] = copy;
        triangleMap[t] = copy;
    }
    auto mapTriangle = [&triangleMap](const Triangle *t) -> Triangle * {
        auto found = triangleMap.find(t);
        return found == triangleMap.end() ? nullptr : found->second;
    };
    // Only now do all copied triangles exist. An empty slot stays empty, because a null pointer is
    // not in triangleMap.
    for (const auto &entry : other.edges) {
        Edge *copy = edgeMap[entry.second];
        copy->triangle1 = mapTriangle(entry.second->triangle1);
        copy->triangle2 = mapTriangle(entry.second->triangle2);
    }
}

Edge *DelaunayTriangulation::newEdge(Vertex *a, Vertex *b) {
    Edge *e = new Edge(nextEdgeId++, a, b);
    edges[e->id] = e;
    return e;
}

Triangle *DelaunayTriangulation::newTriangle(Edge *e0, Edge *e1, Edge *e2) {
    Triangle *t = new Triangle(nextTriangleId++, e0, e1, e2);
    triangles[t->id] = t;
    // The search entries hold raw triangle pointers, so every creation or deletion of a triangle
    // has to mark them stale.
    searchEntriesValid = false;
    return t;
}

void DelaunayTriangulation::deleteTriangle(Triangle *t) {
    triangles.erase(t->id);
    searchEntriesValid = false;
    delete t;
}

void DelaunayTriangulation::deleteEdge(Edge *e) {
    edges.erase(e->id);
    delete e;
}

// Growing the vertex list may move its elements and leave the edges of a result pointing at old
// memory. An initial triangle that is still waiting for compute can stay, because its corners live
// in initialVertices and not in that list.
void DelaunayTriangulation::discardComputedResult() {
    if (computed) {
        clearResults();
    }
}

void DelaunayTriangulation::addVertices(const std::vector<Vector2D> &points) {
    discardComputedResult();
    vertices.reserve(vertices.size() + points.size());
    // Ids continue from the current size: with 4 vertices present, the first new point gets id 4.
    for (const Vector2D &point : points) {
        vertices.emplace_back(static_cast<int>(vertices.size()), point);
    }
}

int DelaunayTriangulation::addVertex(double x, double y) {
    // The duplicate test runs before anything is discarded, so a rejected point leaves an existing
    // result untouched.
    for (const Vertex &v : vertices) {
        const double dx = v.position.x - x;
        const double dy = v.position.y - y;
        if (dx * dx + dy * dy < Vector2D::EPSILON) {
            return -1;
        }
    }
    discardComputedResult();
    const int id = static_cast<int>(vertices.size());
    vertices.emplace_back(id, Vector2D(x, y));
    return id;
}

void DelaunayTriangulation::compute() {
    discardComputedResult();
    // Fewer than three points form no triangle, so this only strips an initial triangle that may
    // be present and counts the empty result as computed.
    if (vertices.size() < 3) {
        removeInitialVertices();
        computed = true;
        return;
    }
    // One to three triangles present are an initial triangle set up from a
    // rectangle; anything else is replaced by a triangle around the vertices.
    if (triangles.empty() || triangles.size() > 3) {
        createInitialTriangle();
    }
    // Edges store the address of v, which stays valid because no step in this loop adds to the
    // vertex list.
    for (Vertex &v : vertices) {
        Triangle *found = nullptr;
        const int where = findTriangleContains(v.position, &found);
        bool inserted = false;
        if (where == 1) {
            inserted = updateContainedVertex(&v, found);
        } else if (where == 2) {
            inserted = updateOnlineVertex(&v, found);
        }
        // Also reached when no triangle contains the vertex (where is 0). The failed step may have
        // left half-built triangles behind, so everything is cleared, and computed stays false.
        if (!inserted) {
            clearResults();
            return;
        }
    }
    removeInitialVertices();
    computed = true;
}

Triangle *DelaunayTriangulation::findTriangleContains(const Vector2D &point) {
    Triangle *found = nullptr;
    findTriangleContains(point, &found);
    return found;
}

int DelaunayTriangulation::findTriangleContains(const Vector2D &point, Triangle **found) {
    // Rebuilding only on demand keeps repeated searches over an unchanged triangulation from
    // walking the map again.
    if (!searchEntriesValid || searchEntries.size() != triangles.size()) {
        searchEntries.clear();
        searchEntries.reserve(triangles.size());
        for (const auto &entry : triangles) {
            searchEntries.push_back(SearchEntry{entry.second->circumcenter, entry.second->radius, entry.second});
        }
        searchEntriesValid = true;
    }
    for (const SearchEntry &entry : searchEntries) {
        // Quick reject: the point is outside the box around the circumcircle.
        if (std::fabs(entry.circumcenter.x - point.x) > entry.radius ||
            std::fabs(entry.circumcenter.y - point.y) > entry.radius) {
            continue;
        }
        Triangle *t = entry.triangle;
        // Corners are taken relative to the point, so a cross product near zero means that the
        // point lies on the line through that side.
        const Vector2D a[3] = {t->vertices[0]->position - point,
                               t->vertices[1]->position - point,
                               t->vertices[2]->position - point};
        bool collinearSide = false;
        bool onSide = false;
        for (const auto &pair : edge_pairs) {
            const Vector2D &ai = a[pair[0]];
            const Vector2D &aj = a[pair[1]];
            if (std::fabs(cross(ai, aj)) <= EPSILON) {
                collinearSide = true;
                // Between the ends of a side, the vectors to them point opposite ways, so neither
                // axis product is clearly positive. For corners (0, 0), (4, 0), (0, 4), the point
                // (1, 0) gives products -3 and 0 and is on the side; (4.5, 0) gives 2.25 and is
                // not.
                onSide = ai.x * aj.x <= EPSILON && ai.y * aj.y <= EPSILON;
                break;
            }
        }
        if (collinearSide) {
            if (onSide) {
                if (found != nullptr) {
                    *found = t;
                }
                return 2;
            }
            // On the line of a side but beyond its ends, the point cannot be inside this triangle,
            // so the search moves on.
            continue;
        }
        const double c0 = cross(a[0], a[1]);
        const double c1 = cross(a[1], a[2]);
        const double c2 = cross(a[2], a[0]);
        // Equal signs mean that the point is on the same side of all three edges. Both sign
        // patterns are accepted because the corners may run in either direction.
        if ((c0 >= 0 && c1 >= 0 && c2 >= 0) || (c0 <= 0 && c1 <= 0 && c2 <= 0)) {
            if (found != nullptr) {
                *found = t;
            }
            return 1;
        }
    }
    return 0;
}

// A linear scan; of equally near vertices the one with the lowest id wins, since only a strictly
// smaller distance replaces the best. The pointer refers into the vertex list, so adding vertices
// can invalidate it.
Vertex *DelaunayTriangulation::findNearestVertex(const Vector2D &point) {
    Vertex *nearest = nullptr;
    double best = 10000000.0;
    for (Vertex &v : vertices) {
        const double dx = v.position.x - point.x;
        const double dy = v.position.y - point.y;
        const double squared = dx * dx + dy * dy;
        if (squared < best) {
            best = squared;
            nearest = &v;
        }
    }
    return nearest;
}

Vertex *DelaunayTriangulation::getVertex(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= vertices.size()) {
        return nullptr;
    }
    return &vertices[static_cast<std::size_t>(id)];
}

void DelaunayTriangulation::clear() {
    clearResults();
    vertices.clear();
}

// Restarting the ids is possible because both maps are empty by then. Clearing computed as well
// makes a later compute start from a new initial triangle.
void DelaunayTriangulation::clearResults() {
    for (auto &entry : triangles) {
        delete entry.second;
    }
    triangles.clear();
    searchEntriesValid = false;
    for (auto &entry : edges) {
        delete entry.second;
    }
    edges.clear();
    nextEdgeId = 0;
    nextTriangleId = 0;
    computed = false;
}

void DelaunayTriangulation::createInitialTriangle() {
    if (vertices.empty()) {
        return;
    }
    double minX = vertices[0].position.x;
    double maxX = minX;
    double minY = vertices[0].position.y;
    double maxY = minY;
    for (const Vertex &v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // A margin of 1 on every side gives the rectangle a size even when all vertices share one
    // coordinate: x values from 2 to 10 give a left edge of 1 and a width of 10.
    const Rect2D rect(minX - 1.0, minY - 1.0, std::fabs(maxX + 1.0 - (minX - 1.0)),
                      std::fabs(maxY + 1.0 - (minY - 1.0)));
    createInitialTriangle(rect);
}

void DelaunayTriangulation::createInitialTriangle(const Rect2D &rect) {
    clearResults();
    const double cx = (rect.width + 2.0 * rect.x) * 0.5;
    const double cy = (2.0 * rect.y + rect.height) * 0.5;
    // The corners lie far out compared with the rectangle. For x 0, y 0, width 10 and height 4 the
    // centre is (5, 2) and M is 11000, which puts them at (11005, 2), (5, 11002) and (-10995,
    // -10998).
    const double M = std::max(1000.0 * std::max(rect.width + 1.0, rect.height + 1.0), 1000.0);
    // Negative ids cannot collide with those of real vertices, which are list indices from 0 up.
    initialVertices[0] = Vertex(-1, Vector2D(cx + M, cy));
    initialVertices[1] = Vertex(-2, Vector2D(cx, cy + M));
    initialVertices[2] = Vertex(-3, Vector2D(cx - M, cy - M));
    Edge *e0 = newEdge(&initialVertices[0], &initialVertices[1]);
    Edge *e1 = newEdge(&initialVertices[1], &initialVertices[2]);
    Edge *e2 = newEdge(&initialVertices[2], &initialVertices[0]);
    newTriangle(e0, e1, e2);
}

// Splits t into three triangles around p. The spoke i joins p to corner i, so the triangle on side
// (a, b) is closed by the spokes a and b.
bool DelaunayTriangulation::updateContainedVertex(Vertex *p, Triangle *t) {
    Edge *spokes[3];
    for (int i = 0; i < 3; ++i) {
        spokes[i] = newEdge(p, t->vertices[i]);
    }
    Triangle *created[3];
    Edge *sides[3];
    for (int k = 0; k < 3; ++k) {
        const int a = edge_pairs[k][0];
        const int b = edge_pairs[k][1];
        Edge *s = t->edgeJoining(t->vertices[a], t->vertices[b]);
        if (s == nullptr) {
            return false;
        }
        // An edge has room for two triangles, so t must give up its slot before the replacement is
        // made.
        s->detach(t);
        created[k] = newTriangle(s, spokes[a], spokes[b]);
        sides[k] = s;
        if (created[k]->isDegenerate()) {
            return false;
        }
    }
    // t can go only now, since the loop above still reads its corners and sides.
    deleteTriangle(t);
    for (int k = 0; k < 3; ++k) {
        if (!legalizeEdge(created[k], p, sides[k])) {
            return false;
        }
    }
    return true;
}

// Splits the edge under p, and with it the one or two triangles sharing that edge. Index k stands
// for the same end of the split edge in all the arrays, so the pieces with equal k fit together.
bool DelaunayTriangulation::updateOnlineVertex(Vertex *p, Triangle *t) {
    Edge *split = nullptr;
    int collinear = 0;
    for (Edge *e : t->edges) {
        const Vector2D &U = e->vertex1->position;
        const Vector2D &W = e->vertex2->position;
        const double value =
            (W.y - p->position.y) * (U.x - p->position.x) - (U.y - p->position.y) * (W.x - p->position.x);
        // The value is twice the signed area of the triangle formed by p and this side, so it is
        // near zero when p is on the side's line.
        if (std::fabs(value) <= EPSILON) {
            ++collinear;
            split = e;
        }
    }
    // None, or more than one (p sits on a vertex of t).
    if (collinear != 1) {
        return false;
    }

    Vertex *ends[2] = {split->vertex1, split->vertex2};
    Edge *halves[2] = {newEdge(p, ends[0]), newEdge(p, ends[1])};

    Vertex *f = t->vertexOpposite(split);
    if (f == nullptr) {
        return false;
    }
    Edge *towardF = newEdge(p, f);
    Edge *sSides[2];
    Triangle *sTriangles[2];
    for (int k = 0; k < 2; ++k) {
        sSides[k] = t->edgeJoining(ends[k], f);
        if (sSides[k] == nullptr) {
            return false;
        }
        sSides[k]->detach(t);
        sTriangles[k] = newTriangle(sSides[k], halves[k], towardF);
        if (sTriangles[k]->isDegenerate()) {
            return false;
        }
    }

    // Works because t has been detached from its other sides but not from split. A null h means
    // that split is on the outer border, and only the two triangles on t's side are made.
    Triangle *h = split->otherTriangle(t);
    Edge *rSides[2] = {nullptr, nullptr};
    Triangle *rTriangles[2] = {nullptr, nullptr};
    if (h != nullptr) {
        Vertex *g = h->vertexOpposite(split);
        if (g == nullptr) {
            return false;
        }
        Edge *towardG = newEdge(p, g);
        for (int k = 0; k < 2; ++k) {
            rSides[k] = h->edgeJoining(ends[k], g);
            if (rSides[k] == nullptr) {
                return false;
            }
            rSides[k]->detach(h);
            rTriangles[k] = newTriangle(rSides[k], halves[k], towardG);
            if (rTriangles[k]->isDegenerate()) {
                return false;
            }
        }
    }

    deleteTriangle(t);
    if (h != nullptr) {
        deleteTriangle(h);
    }
    // split is deleted after both triangles that used it, and before the flips, which see only the
    // new edges around p.
    deleteEdge(split);

    for (int k = 0; k < 2; ++k) {
        if (!legalizeEdge(sTriangles[k], p, sSides[k])) {
            return false;
        }
    }
    if (h != nullptr) {
        for (int k = 0; k < 2; ++k) {
            if (!legalizeEdge(rTriangles[k], p, rSides[k])) {
                return false;
            }
        }
    }
    return true;
}

// Checks whether p lies inside the circumcircle of the triangle N beyond e and, if so, replaces e
// by the other diagonal of the quadrilateral. An edge with no triangle beyond it needs no flip.
bool DelaunayTriangulation::legalizeEdge(Triangle *t, Vertex *p, Edge *e) {
    if (t == nullptr) {
        return false;
    }
    Triangle *N = e->otherTriangle(t);
    if (N == nullptr) {
        return true;
    }
    const double dx = p->position.x - N->circumcenter.x;
    const double dy = p->position.y - N->circumcenter.y;
    // A point exactly on the circle does not cause a flip, so four points on one circle cannot
    // make the two diagonals alternate. With radius 5 and centre (0, 0), p at (3, 4) gives 25 > 25
    // and e stays; p at (3, 3) gives 25 > 18 and e is flipped.
    if (!(N->radius * N->radius > dx * dx + dy * dy)) {
        return true;
    }

    // Flip e: p sits inside N's circumcircle.
    Vertex *q = N->vertexOpposite(e);
    if (q == nullptr) {
        return false;
    }
    Edge *ta[2];
    Edge *nb[2];
    int count = 0;
    for (Edge *side : t->edges) {
        if (side != e && count < 2) {
            ta[count++] = side;
        }
    }
    if (count != 2) {
        return false;
    }
    count = 0;
    for (Edge *side : N->edges) {
        if (side != e && count < 2) {
            nb[count++] = side;
        }
    }
    if (count != 2) {
        return false;
    }
    for (int k = 0; k < 2; ++k) {
        ta[k]->detach(t);
        nb[k]->detach(N);
    }
    // Pair the sides so that ta[k] and nb[k] meet at the same end of e.
    if (ta[0]->hasEnd(nb[1]->vertex1) || ta[0]->hasEnd(nb[1]->vertex2)) {
        std::swap(nb[0], nb[1]);
    }
    Edge *flipped = newEdge(p, q);
    Triangle *W[2];
    for (int k = 0; k < 2; ++k) {
        W[k] = newTriangle(flipped, ta[k], nb[k]);
        if (W[k]->isDegenerate()) {
            return false;
        }
    }
    deleteTriangle(t);
    deleteTriangle(N);
    deleteEdge(e);

    // The sides that came from N are now opposite p and face triangles not yet tested against it,
    // so the check spreads outward through them.
    return legalizeEdge(W[0], p, nb[0]) && legalizeEdge(W[1], p, nb[1]);
}

void DelaunayTriangulation::removeInitialVertices() {
    // Edges are collected first because deleting them while walking the map would invalidate the
    // iterator. The break lists an edge joining two corners once, so that it is not deleted twice.
    std::vector<Edge *> outer;
    for (const auto &entry : edges) {
        Edge *e = entry.second;
        for (const Vertex &corner : initialVertices) {
            if (e->hasEnd(&corner)) {
                outer.push_back(e);
                break;
            }
        }
    }
    for (Edge *e : outer) {
        if (e->triangle1 != nullptr) {
            deleteTriangle(e->triangle1);
        }
        if (e->triangle2 != nullptr) {
            deleteTriangle(e->triangle2);
        }
        deleteEdge(e);
    }
}

} // namespace geometry
} // namespace korvane_lib
