#ifndef CONTROL_KEYFRAME_LINEAR_KEYFRAME_PAGE_H
#define CONTROL_KEYFRAME_LINEAR_KEYFRAME_PAGE_H

#include <vector>

#include "control/keyframe/KeyframePage.h"

namespace control {
namespace keyframe {

// A page whose joints move along straight lines from step to step.
class LinearKeyframePage : public KeyframePage {
public:
    LinearKeyframePage();
    ~LinearKeyframePage() override;

    std::vector<double> interpolate() override;
    void createInterpolators() override;
};

} // namespace keyframe
} // namespace control

#endif
