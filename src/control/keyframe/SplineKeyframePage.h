#ifndef CONTROL_KEYFRAME_SPLINE_KEYFRAME_PAGE_H
#define CONTROL_KEYFRAME_SPLINE_KEYFRAME_PAGE_H

#include <vector>

#include "control/keyframe/KeyframePage.h"
#include "korvane_lib/math/SplineInterpolator.h"

namespace control {
namespace keyframe {

// A page whose joints follow one natural cubic spline each through the steps,
// so every step is reached at its start time with continuous velocity.
//
// Steps that share a start time (a step of duration 0 after the first) give
// the spline one point there, the later step's. A natural cubic needs three
// points at distinct times; a page with fewer moves linearly instead.
class SplineKeyframePage : public KeyframePage {
public:
    SplineKeyframePage();
    ~SplineKeyframePage() override;

    std::vector<double> interpolate() override;
    void createInterpolators() override;

private:
    std::vector<korvane_lib::math::SplineInterpolator> interpolators;
};

} // namespace keyframe
} // namespace control

#endif
