/*
 * Exercises a Delaunay triangulation through its whole life: vertices are added, compute builds
 * triangles and edges, and point queries then read them. Vertices get ids from 0 in insertion
 * order, while the three corners of the enclosing initial triangle have negative ids and must not
 * remain in a result. Adding vertices discards earlier results, so compute has to run again before
 * triangles can be queried. Results are compared as sets of vertex ids, and the random test checks
 * them against a separately computed convex hull.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "korvane_lib/geometry/DelaunayTriangulation.h"

using korvane_lib::geometry::DelaunayTriangulation;
using korvane_lib::geometry::Rect2D;
using korvane_lib::geometry::Triangle;
using korvane_lib::geometry::Vector2D;
using korvane_lib::geometry::Vertex;

namespace {

// Points come row by row, so the point in column i of row j has index j * columns + i; in a 3 by 3
// grid the centre is number 4. The four corners of each cell lie on one circle, so either diagonal
// is a valid Delaunay edge.
std::vector<Vector2D> grid(int columns, int rows, double spacing) {
    std::vector<Vector2D> points;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            points.emplace_back(i * spacing, j * spacing);
        }
    }
    return points;
}

// A set drops the order of the corners, so the same triangle compares equal whichever vertex it
// starts from.
std::set<int> idsOf(const Triangle *t) {
    return {t->vertices[0]->id, t->vertices[1]->id, t->vertices[2]->id};
}

// Leaves out triangle ids and their order, so two runs or two copies can be compared by shape
// alone.
std::set<std::set<int>> triangleSets(const DelaunayTriangulation &triangulation) {
    std::set<std::set<int>> result;
    for (const auto &entry : triangulation.triangles) {
        result.insert(idsOf(entry.second));
    }
    return result;
}

// Twice the signed area of triangle o, a, b: positive for a left turn, zero on a line. For (0, 0),
// (1, 0), (0, 1) it is 1.
double cross(const Vector2D &o, const Vector2D &a, const Vector2D &b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Number of convex-hull corners (monotone chain; collinear hull points dropped).
std::size_t hullSize(std::vector<Vector2D> points) {
    // Both chain passes rely on this order by x, with y breaking ties.
    std::sort(points.begin(), points.end(), [](const Vector2D &a, const Vector2D &b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // The two passes together push fewer than 2n points, so writing by index stays in range.
    std::vector<Vector2D> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Removes the last corner while it makes no strict left turn; the equality also drops
        // points in the middle of a straight side.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The way back builds the upper chain. The loop decrements before its body, so it starts at
    // the second-to-last point, the last one being on the chain already. The bound lower keeps
    // this pass from removing corners of the finished lower chain. The point list must not be
    // empty, or size() - 1 wraps around.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The starting point is stored again at the end, so the unit square leaves five entries for
    // four corners.
    return k - 1;
}

} // namespace

TEST(DelaunayTriangulation, TriangleCountsOfSmallSets) {
    struct Case {
        const char *name;
        std::vector<Vector2D> points;
        std::size_t triangles;
    };
    // With b points on the boundary, a full triangulation has 2n - 2 - b triangles; the 3 by 3
    // grid has n = 9 and b = 8, giving 8. Sets on one line have no triangle, and a point given
    // twice in one batch leaves the result empty although all four vertices are stored.
    const std::vector<Case> cases = {
        {"no point", {}, 0},
        {"one point", {{1, 1}}, 0},
        {"two points", {{0, 0}, {1, 0}}, 0},
        {"three points", {{0, 0}, {4, 0}, {0, 3}}, 1},
        {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
        {"3 by 3 grid", grid(3, 3, 1.0), 8},
        {"point given twice", {{0, 0}, {4, 0}, {0, 3}, {4, 0}}, 0},
        {"three on a line", {{0, 0}, {1, 0}, {2, 0}}, 0},
        {"four on a line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
    };
    for (const Case &c : cases) {
        DelaunayTriangulation triangulation;
        std::vector<Vector2D> points = c.points;
        triangulation.addVertices(points);
        triangulation.compute();
        EXPECT_EQ(c.triangles, triangulation.triangles.size()) << c.name;
        EXPECT_EQ(c.points.size(), triangulation.vertices.size()) << c.name;
        for (const auto &entry : triangulation.triangles) {
            // Negative ids belong to the initial triangle, whose corners have to be gone after
            // compute.
            for (const Vertex *v : entry.second->vertices) {
                EXPECT_GE(v->id, 0) << c.name << ": an initial corner survived";
            }
        }
    }
}

TEST(DelaunayTriangulation, VertexIdsFollowInsertionOrder) {
    DelaunayTriangulation triangulation;
    const std::vector<Vector2D> points = {{0, 0}, {4, 0}, {0, 3}};
    triangulation.addVertices(points);
    triangulation.compute();
    ASSERT_EQ(1u, triangulation.triangles.size());
    EXPECT_EQ((std::set<int>{0, 1, 2}), idsOf(triangulation.triangles.begin()->second));
    for (int id = 0; id < 3; ++id) {
        ASSERT_NE(nullptr, triangulation.getVertex(id));
        EXPECT_EQ(id, triangulation.getVertex(id)->id);
        EXPECT_EQ(points[id], triangulation.getVertex(id)->position);
    }
    // Ids just outside the range on either side give null rather than an out-of-range access.
    EXPECT_EQ(nullptr, triangulation.getVertex(3));
    EXPECT_EQ(nullptr, triangulation.getVertex(-1));
}

TEST(DelaunayTriangulation, PointLocationInsideOnEdgeAndOutside) {
    DelaunayTriangulation triangulation;
    triangulation.addVertices({{0, 0}, {4, 0}, {0, 3}});
    triangulation.compute();
    ASSERT_EQ(1u, triangulation.triangles.size());
    Triangle *only = triangulation.triangles.begin()->second;
    // The result is 0 for outside, 1 for strictly inside and 2 for on an edge or corner.
    struct Case {
        Vector2D query;
        int result;
    };
    const std::vector<Case> cases = {
        {{1, 1}, 1},   {{2, 0}, 2},    {{0, 1.5}, 2}, {{2, 1.5}, 2}, // hypotenuse midpoint
        {{0, 0}, 2},   {{5, 5}, 0},    {{-1, 1}, 0},  {{3, 3}, 0},
        {{4.5, 0}, 0}, // on the edge's line, beyond its end
    };
    for (const Case &c : cases) {
        Triangle *found = nullptr;
        EXPECT_EQ(c.result, triangulation.findTriangleContains(c.query, &found))
            << "(" << c.query.x << ", " << c.query.y << ")";
        EXPECT_EQ(c.result == 0 ? nullptr : only, found);
        // The form without an output pointer must return the same triangle, also for hits on an
        // edge.
        EXPECT_EQ(c.result == 0 ? nullptr : only, triangulation.findTriangleContains(c.query));
    }
}

TEST(DelaunayTriangulation, SharedEdgeGoesToTheLowerId) {
    DelaunayTriangulation square;
    square.addVertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    square.compute();
    ASSERT_EQ(2u, square.triangles.size());
    // (0.5, 0.5) lies on whichever diagonal the two triangles share.
    Triangle *found = nullptr;
    EXPECT_EQ(2, square.findTriangleContains(Vector2D(0.5, 0.5), &found));
    // The first entry of triangles is taken to be the one with the lower id.
    EXPECT_EQ(square.triangles.begin()->second, found);

    // In the grid every interior edge is shared; each query must find a
    // triangle holding the edge, and the one with the lowest id among them.
    DelaunayTriangulation grid3;
    grid3.addVertices(grid(3, 3, 1.0));
    grid3.compute();
    ASSERT_EQ(8u, grid3.triangles.size());
    for (const auto &entry : grid3.edges) {
        const auto *edge = entry.second;
        // Hull edges have a triangle on one side only, so there is no tie to settle.
        if (edge->triangle1 == nullptr || edge->triangle2 == nullptr) {
            continue;
        }
        // Grid coordinates are small whole numbers, so the halves are exact and the midpoint lies
        // on the edge without rounding error.
        const Vector2D middle((edge->vertex1->position.x + edge->vertex2->position.x) / 2,
                              (edge->vertex1->position.y + edge->vertex2->position.y) / 2);
        Triangle *hit = nullptr;
        EXPECT_EQ(2, grid3.findTriangleContains(middle, &hit));
        EXPECT_EQ(std::min(edge->triangle1->id, edge->triangle2->id), hit->id);
    }
}

TEST(DelaunayTriangulation, QueriesOutsideTheHullFindNothing) {
    DelaunayTriangulation triangulation;
    triangulation.addVertices(grid(3, 3, 1.0));
    triangulation.compute();
    // The hull is the square from 0 to 2, so the first two queries miss it by only 0.1.
    for (const Vector2D &query : {Vector2D(-0.1, 1), Vector2D(2.1, 1), Vector2D(1, 3), Vector2D(50, 50)}) {
        EXPECT_EQ(nullptr, triangulation.findTriangleContains(query));
    }
    // Queries are allowed before any vertex is added or compute is called.
    DelaunayTriangulation empty;
    EXPECT_EQ(nullptr, empty.findTriangleContains(Vector2D(0, 0)));
}

TEST(DelaunayTriangulation, AddVertexRejectsNearDuplicates) {
    DelaunayTriangulation triangulation;
    // Returns the new id, or -1 if a vertex is already too close. A rejected point uses up no id,
    // so the next accepted one gets 1.
    EXPECT_EQ(0, triangulation.addVertex(1.0, 1.0));
    EXPECT_EQ(-1, triangulation.addVertex(1.0005, 1.0)); // 0.5 mm: squared distance 2.5e-7
    EXPECT_EQ(1, triangulation.addVertex(1.002, 1.0));   // 2 mm: squared distance 4e-6
    EXPECT_EQ(2u, triangulation.vertices.size());
}

TEST(DelaunayTriangulation, InitialTriangleAroundTheVertices) {
    DelaunayTriangulation triangulation;
    // Without vertices there is nothing to enclose, and no triangle is made.
    triangulation.createInitialTriangle();
    EXPECT_TRUE(triangulation.triangles.empty());

    // Points spanning 10 m by 6 m: box grown by 1 gives 12 by 8, M = 1000 * 13.
    triangulation.addVertices({{0, 0}, {10, 6}});
    triangulation.createInitialTriangle();
    ASSERT_EQ(1u, triangulation.triangles.size());
    ASSERT_EQ(3u, triangulation.edges.size());
    EXPECT_EQ(-1, triangulation.initialVertices[0].id);
    EXPECT_EQ(-2, triangulation.initialVertices[1].id);
    EXPECT_EQ(-3, triangulation.initialVertices[2].id);
    // The box centre is (5, 3), and 13 is the longer side, 12, plus 1; the corners are offset from
    // the centre by M = 13000.
    EXPECT_EQ(Vector2D(5 + 13000, 3), triangulation.initialVertices[0].position);
    EXPECT_EQ(Vector2D(5, 3 + 13000), triangulation.initialVertices[1].position);
    EXPECT_EQ(Vector2D(5 - 13000, 3 - 13000), triangulation.initialVertices[2].position);
    const Triangle *initial = triangulation.triangles.begin()->second;
    EXPECT_EQ(-1, initial->vertices[0]->id);
    EXPECT_EQ(-2, initial->vertices[1]->id);
    EXPECT_EQ(-3, initial->vertices[2]->id);

    // A small rectangle still gets corners at least 1000 away.
    DelaunayTriangulation small(Rect2D(0, 0, 0, 0));
    // The added 1 is what keeps a rectangle of zero size from collapsing: 1000 * (0 + 1) = 1000.
    EXPECT_EQ(Vector2D(1000, 0), small.initialVertices[0].position);
}

TEST(DelaunayTriangulation, RectangleInitialTriangleIsUsedByCompute) {
    // The rectangle encloses the grid, so the count matches the one obtained without a rectangle.
    DelaunayTriangulation inside(Rect2D(-5, -5, 10, 10));
    inside.addVertices(grid(3, 3, 1.0));
    inside.compute();
    EXPECT_EQ(8u, inside.triangles.size());

    // A corner of the enclosing triangle far from the points: (100, 0) lies
    // outside an initial triangle built around a 0.1 m rectangle.
    DelaunayTriangulation outside(Rect2D(0, 0, 0.1, 0.1));
    // By the same rule the corners are offset by 1000 * (0.1 + 1) = 1100, so x = 5000 is beyond
    // the initial triangle. No triangles or edges may remain, but the vertices stay.
    outside.addVertices({{0, 0}, {1, 0}, {5000, 0}});
    outside.compute();
    EXPECT_TRUE(outside.triangles.empty());
    EXPECT_TRUE(outside.edges.empty());
    EXPECT_EQ(3u, outside.vertices.size());
}

TEST(DelaunayTriangulation, NearestVertex) {
    DelaunayTriangulation triangulation;
    // With no vertices the answer is null, so callers must check before using it.
    EXPECT_EQ(nullptr, triangulation.findNearestVertex(Vector2D(0, 0)));
    triangulation.addVertices({{0, 0}, {2, 0}, {1, 5}});
    EXPECT_EQ(0, triangulation.findNearestVertex(Vector2D(0.4, 0))->id);
    EXPECT_EQ(0, triangulation.findNearestVertex(Vector2D(1, 0))->id); // tie: earlier wins
    EXPECT_EQ(2, triangulation.findNearestVertex(Vector2D(1, 4))->id);
    // The limit applies to the squared distance, so a vertex counts only within about 3162 units.
    EXPECT_EQ(nullptr, triangulation.findNearestVertex(Vector2D(4000, 0))); // 1.6e7 > 1e7
}

TEST(DelaunayTriangulation, ClearAndClearResults) {
    DelaunayTriangulation triangulation;
    triangulation.addVertices(grid(3, 3, 1.0));
    triangulation.compute();
    // Drops triangles and edges and restarts their ids at 0, but keeps the vertices, so compute
    // can run again at once. clear also removes the vertices.
    triangulation.clearResults();
    EXPECT_TRUE(triangulation.triangles.empty());
    EXPECT_TRUE(triangulation.edges.empty());
    EXPECT_EQ(0, triangulation.nextEdgeId);
    EXPECT_EQ(0, triangulation.nextTriangleId);
    EXPECT_EQ(9u, triangulation.vertices.size());
    triangulation.compute();
    EXPECT_EQ(8u, triangulation.triangles.size());
    triangulation.clear();
    EXPECT_TRUE(triangulation.triangles.empty());
    EXPECT_TRUE(triangulation.vertices.empty());
}

// A second compute starts over and gives the same triangulation; a first run
// that left one to three triangles must not be mistaken for an initial triangle.
TEST(DelaunayTriangulation, SecondComputeGivesTheSameResult) {
    // The first three sets leave one, two and three triangles; in the third, the point (2, 1) lies
    // inside the other three and splits their triangle.
    const std::vector<std::vector<Vector2D>> sets = {
        {{0, 0}, {4, 0}, {0, 3}},
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0, 0}, {4, 0}, {2, 3}, {2, 1}},
        grid(4, 3, 1.0),
    };
    for (const auto &points : sets) {
        DelaunayTriangulation triangulation;
        triangulation.addVertices(points);
        triangulation.compute();
        const auto first = triangleSets(triangulation);
        // Two empty results would also compare equal, so the first run must have produced
        // something.
        ASSERT_FALSE(first.empty());
        triangulation.compute();
        EXPECT_EQ(first, triangleSets(triangulation));
    }
}

TEST(DelaunayTriangulation, AddingVerticesAfterComputeDiscardsTheResult) {
    DelaunayTriangulation triangulation;
    triangulation.addVertices({{0, 0}, {4, 0}, {0, 3}});
    triangulation.compute();
    ASSERT_EQ(1u, triangulation.triangles.size());
    // Enough points to move the vertex list; the old triangles must not be used.
    triangulation.addVertices(grid(5, 5, 0.5));
    // The result is gone as soon as vertices are added, not only at the next compute.
    EXPECT_TRUE(triangulation.triangles.empty());
    EXPECT_EQ(nullptr, triangulation.findTriangleContains(Vector2D(1, 1)));
    EXPECT_EQ(-1, triangulation.addVertex(4, 0)); // a duplicate changes nothing
    // 3 + 25 = 28 vertices are stored, as the batch call also keeps the grid points that repeat
    // earlier ones; the next id is therefore 28.
    EXPECT_EQ(28, triangulation.addVertex(7, 7));
}

TEST(DelaunayTriangulation, CopiesAreIndependent) {
    // Held by pointer so that the source can be destroyed while its copies live on.
    auto source = std::make_unique<DelaunayTriangulation>();
    source->addVertices(grid(3, 3, 1.0));
    source->compute();
    const auto expected = triangleSets(*source);

    DelaunayTriangulation copy(*source);
    DelaunayTriangulation assigned;
    // The target already has its own result, which the assignment has to replace completely.
    assigned.addVertices({{0, 0}, {4, 0}, {0, 3}});
    assigned.compute();
    assigned = *source;
    source.reset(); // the copies must not point into the destroyed source

    for (DelaunayTriangulation *t : {&copy, &assigned}) {
        EXPECT_EQ(expected, triangleSets(*t));
        Triangle *found = nullptr;
        // The point lies on neither diagonal of its cell, as 0.3 differs from 0.2 and their sum is
        // not 1, so it is strictly inside whichever way the cell is split.
        EXPECT_EQ(1, t->findTriangleContains(Vector2D(0.3, 0.2), &found));
        for (const Vertex *v : found->vertices) {
            // A vertex id is also its index in vertices, so this proves that triangles point into
            // the copy's own list.
            EXPECT_EQ(&t->vertices[static_cast<std::size_t>(v->id)], v);
        }
        t->compute(); // and can be worked on further
        EXPECT_EQ(expected, triangleSets(*t));
    }

    // A copy taken before compute keeps the rectangle's initial triangle.
    DelaunayTriangulation withRect(Rect2D(-5, -5, 10, 10));
    withRect.addVertices(grid(3, 3, 1.0));
    DelaunayTriangulation rectCopy(withRect);
    rectCopy.compute();
    EXPECT_EQ(expected, triangleSets(rectCopy));
}

// Random point sets from a fixed seed: no sample lies strictly inside the
// circumcircle of any triangle, the triangles cover the convex hull
// (2n - h - 2 of them for h hull corners), and every sample is found.
TEST(DelaunayTriangulationProperty, EmptyCircumcircleOnRandomSets) {
    // The generator's sequence is fixed by the standard, but the distribution's mapping is not, so
    // the points can differ between standard libraries.
    std::mt19937 random(424242u);
    std::uniform_real_distribution<double> coordinate(-15.0, 15.0);
    for (int set = 0; set < 30; ++set) {
        // Sizes run from 3 to 90 points.
        const std::size_t n = 3 + static_cast<std::size_t>(set) * 3;
        std::vector<Vector2D> points;
        for (std::size_t i = 0; i < n; ++i) {
            points.emplace_back(coordinate(random), coordinate(random) * 0.7);
        }
        DelaunayTriangulation triangulation;
        triangulation.addVertices(points);
        triangulation.compute();
        // For three points n = h = 3, and the formula gives 6 - 3 - 2 = 1.
        ASSERT_EQ(2 * n - hullSize(points) - 2, triangulation.triangles.size()) << "set " << set;

        for (const auto &entry : triangulation.triangles) {
            const Triangle *t = entry.second;
            const double r2 = t->radius * t->radius;
            for (const Vector2D &p : points) {
                const double dx = p.x - t->circumcenter.x;
                const double dy = p.y - t->circumcenter.y;
                // The triangle's own corners are among the samples and lie on the circle, so
                // rounding may put them slightly inside; the relative margin allows for that.
                EXPECT_GE(dx * dx + dy * dy, r2 * (1 - 1e-9))
                    << "set " << set << ": sample inside the circumcircle of triangle " << t->id;
            }
        }
        for (const Vector2D &p : points) {
            EXPECT_NE(nullptr, triangulation.findTriangleContains(p)) << "set " << set;
        }
        // Centroids lie strictly inside their own triangle.
        for (const auto &entry : triangulation.triangles) {
            const Triangle *t = entry.second;
            const Vector2D centroid(
                (t->vertices[0]->position.x + t->vertices[1]->position.x + t->vertices[2]->position.x) / 3,
                (t->vertices[0]->position.y + t->vertices[1]->position.y + t->vertices[2]->position.y) / 3);
            Triangle *found = nullptr;
            // The result must be 1, strictly inside, and since triangles do not overlap, the one
            // found must be the triangle the centroid came from.
            EXPECT_EQ(1, triangulation.findTriangleContains(centroid, &found));
            EXPECT_EQ(t, found);
        }
    }
}
