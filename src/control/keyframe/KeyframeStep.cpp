/*
 * Holds one pose and its duration; both getters return references into the step, so callers can
 * change it in place while it lives.
 */
#include "control/keyframe/KeyframeStep.h"

namespace control {
namespace keyframe {

KeyframeStep::KeyframeStep() : joints(), duration(0.0) {}

KeyframeStep::KeyframeStep(const std::vector<double>& values, double duration)
    : joints(values), duration(duration) {}

KeyframeStep::~KeyframeStep() = default;

representations::NaoJoints& KeyframeStep::getJoints() {
    return joints;
}

double& KeyframeStep::getDuration() {
    return duration;
}

} // namespace keyframe
} // namespace control
