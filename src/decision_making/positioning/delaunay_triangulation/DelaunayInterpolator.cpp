#include "decision_making/positioning/delaunay_triangulation/DelaunayInterpolator.h"

#include <algorithm>
#include <cmath>

#include "modeling/FieldDescription.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

using korvane_lib::geometry::Triangle;
using korvane_lib::geometry::Vector2D;

namespace {

const double HALF_LENGTH = modeling::FieldDescription::FIELD_LENGTH / 2.0;
const double HALF_WIDTH = modeling::FieldDescription::FIELD_WIDTH / 2.0;

Vector2D clampToField(double x, double y) {
    // std::clamp would pass a NaN through; a NaN ball is taken as the centre.
    if (std::isnan(x)) {
        x = 0.0;
    }
    if (std::isnan(y)) {
        y = 0.0;
    }
    return Vector2D(std::min(HALF_LENGTH, std::max(-HALF_LENGTH, x)), std::min(HALF_WIDTH, std::max(-HALF_WIDTH, y)));
}

} // namespace

DelaunayInterpolator::DelaunayInterpolator(std::unique_ptr<korvane_lib::geometry::DelaunayTriangulation>&& triangulation,
                                           std::vector<std::vector<Vector2D>> predefinedPositions)
    : predefinedPositions(std::move(predefinedPositions)), triangulation(std::move(triangulation)) {}

bool DelaunayInterpolator::covers(korvane_lib::math::Vector2<double> ball) {
    return triangulation && triangulation->findTriangleContains(clampToField(ball.x, ball.y)) != nullptr;
}

std::vector<Vector2D> DelaunayInterpolator::interpolate(korvane_lib::math::Vector2<double> ball) {
    std::vector<Vector2D> places(PLACES, Vector2D(0.0, 0.0));
    const Vector2D p = clampToField(ball.x, ball.y);
    Triangle* triangle = triangulation ? triangulation->findTriangleContains(p) : nullptr;
    if (triangle == nullptr) {
        return places;
    }
    const std::vector<Vector2D>* corner[3];
    Vector2D position[3];
    for (int k = 0; k < 3; ++k) {
        const int id = triangle->vertices[k]->id;
        if (id < 0 || id >= static_cast<int>(predefinedPositions.size()) ||
            predefinedPositions[id].size() < static_cast<std::size_t>(PLACES)) {
            return places;
        }
        corner[k] = &predefinedPositions[id];
        position[k] = triangle->vertices[k]->position;
    }

    // Blending along B-C and then along A-Q (Q where the line A-P meets B-C)
    // is the barycentric interpolation of the three corners; it is computed
    // as such, which needs no special case for vertical lines or for P at A.
    const Vector2D& a = position[0];
    const Vector2D& b = position[1];
    const Vector2D& c = position[2];
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    double weight[3] = {1.0, 0.0, 0.0};
    if (std::fabs(area) > 1e-12) {
        weight[1] = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / area;
        weight[2] = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / area;
        weight[0] = 1.0 - weight[1] - weight[2];
        // A point found on an edge within the search tolerance may lie a hair
        // outside; keep the blend convex.
        double sum = 0.0;
        for (double& w : weight) {
            w = std::max(0.0, w);
            sum += w;
        }
        for (double& w : weight) {
            w /= sum;
        }
    }
    for (int i = 0; i < PLACES; ++i) {
        const Vector2D& pa = (*corner[0])[i];
        const Vector2D& pb = (*corner[1])[i];
        const Vector2D& pc = (*corner[2])[i];
        places[i] = clampToField(weight[0] * pa.x + weight[1] * pb.x + weight[2] * pc.x,
                                 weight[0] * pa.y + weight[1] * pb.y + weight[2] * pc.y);
    }
    return places;
}

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making
