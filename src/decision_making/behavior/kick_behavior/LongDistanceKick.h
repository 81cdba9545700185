#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_LONGDISTANCEKICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_LONGDISTANCEKICK_H

#include "decision_making/behavior/kick_behavior/KeyframeKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/** The long left-leg kick, played from behind the ball and slightly turned across it. */
class LongDistanceKick : public KeyframeKick {
public:
    LongDistanceKick();
    ~LongDistanceKick() override;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
