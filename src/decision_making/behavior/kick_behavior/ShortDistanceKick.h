#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_SHORTDISTANCEKICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_SHORTDISTANCEKICK_H

#include "decision_making/behavior/kick_behavior/KeyframeKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/** A quick left-leg kick straight along the kick line. */
class ShortDistanceKick : public KeyframeKick {
public:
    ShortDistanceKick();
    ~ShortDistanceKick() override;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
