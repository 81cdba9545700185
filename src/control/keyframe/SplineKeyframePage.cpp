/*
 * Turns a page's steps into one curve per joint and samples the curves at the page's current time.
 * createInterpolators has to run once the steps and their start times are complete; interpolate
 * only reads its result and moves linearly while there is no full set of curves.
 */
#include "control/keyframe/SplineKeyframePage.h"

#include <algorithm>

#include "korvane_lib/math/Vector2.h"

namespace control {
namespace keyframe {

using korvane_lib::math::SplineInterpolator;
using korvane_lib::math::Vector2;
using representations::NaoJoints;

SplineKeyframePage::SplineKeyframePage() = default;

SplineKeyframePage::~SplineKeyframePage() = default;

void SplineKeyframePage::createInterpolators() {
    interpolators.clear();
    std::vector<std::vector<Vector2<double>>> points(NaoJoints::NUM_HINGE_JOINTS);
    const std::size_t count = std::min(steps.size(), cumulativeStartTimes.size());
    for (std::size_t k = 0; k < count; ++k) {
        const double t = cumulativeStartTimes[k];
        // Joints share the same times, so checking the first is enough. Times 0, 0.5, 0.5 leave
        // two points, too few for a spline.
        const bool sameTime = !points[0].empty() && !(t > points[0].back().x);
        for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j) {
            const Vector2<double> point(t, steps[k]->getJoints().getValue(static_cast<NaoJoints::HINGE_JOINTS>(j)));
            if (sameTime)
                points[j].back() = point;
            else
                points[j].push_back(point);
        }
    }
    if (points[0].size() < 3)
        return;
    interpolators.reserve(NaoJoints::NUM_HINGE_JOINTS);
    for (auto& jointPoints : points)
        interpolators.emplace_back(jointPoints);
}

std::vector<double> SplineKeyframePage::interpolate() {
    if (interpolators.size() != static_cast<std::size_t>(NaoJoints::NUM_HINGE_JOINTS))
        return interpolateLinearly();
    std::vector<double> values(NaoJoints::NUM_HINGE_JOINTS, 0.0);
    // The curves run on step start times, so at speedRate 2 a currentTime of 0.3 reads them at
    // 0.6.
    const double pageTime = currentTime * speedRate;
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
        values[j] = interpolators[j].interpolate(pageTime);
    return values;
}

} // namespace keyframe
} // namespace control
