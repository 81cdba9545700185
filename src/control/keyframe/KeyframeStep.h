#ifndef CONTROL_KEYFRAME_KEYFRAME_STEP_H
#define CONTROL_KEYFRAME_KEYFRAME_STEP_H

#include <vector>

#include "representations/NaoJoints.h"

namespace control {
namespace keyframe {

// One pose of a keyframe motion: 22 joint angles (radians, keyframe convention)
// and the time to reach them. For the first step of a page the duration is the
// time to get there from wherever the robot is when the page starts; for every
// later step it is the time to move from the previous step.
class KeyframeStep {
public:
    KeyframeStep();
    // Element i becomes joint i in index order; missing joints are 0.
    KeyframeStep(const std::vector<double>& values, double duration);
    virtual ~KeyframeStep();

    representations::NaoJoints& getJoints();
    double& getDuration();

private:
    representations::NaoJoints joints;
    double duration;
};

} // namespace keyframe
} // namespace control

#endif
