#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICK_H

#include <string>

#include "decision_making/behavior/kick_behavior/Kick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/** A kick played as a keyframe motion, never mirrored. */
class KeyframeKick : public Kick {
public:
    KeyframeKick(const std::string& keyframeName, const KickParameters& parameters);
    ~KeyframeKick() override;

    void behave(modeling::Modeling& modeling) override;

    const std::string& getKeyframeName() const { return keyframeName; }

    /** The position (x, y) turned by angle degrees about the vertical; the orientation is that angle plus offset. */
    static KickParameters turnedParameters(double x, double y, double angleDegrees, double orientationOffset);

private:
    std::string keyframeName;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
