#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_LONGDISTANCE20MKICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_LONGDISTANCE20MKICK_H

#include "decision_making/behavior/kick_behavior/KeyframeKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/** The strong left-leg kick of about twenty metres. */
class LongDistance20mKick : public KeyframeKick {
public:
    LongDistance20mKick();
    ~LongDistance20mKick() override;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
