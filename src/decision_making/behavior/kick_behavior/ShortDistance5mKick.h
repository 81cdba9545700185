#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_SHORTDISTANCE5MKICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_SHORTDISTANCE5MKICK_H

#include "decision_making/behavior/kick_behavior/KeyframeKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/** A soft left-leg kick of about five metres. */
class ShortDistance5mKick : public KeyframeKick {
public:
    ShortDistance5mKick();
    ~ShortDistance5mKick() override;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
