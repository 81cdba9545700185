#ifndef DECISION_MAKING_POSITIONING_POSITIONING_H
#define DECISION_MAKING_POSITIONING_POSITIONING_H

#include "korvane_lib/math/Pose2D.h"

namespace modeling {
class Modeling;
}

namespace decision_making {
namespace positioning {

/** Base of the formation positionings: where the agent should stand now. */
class Positioning {
public:
    virtual ~Positioning() = default;

    /** The agent's place as a field pose; the base answers the origin with heading 0. */
    virtual korvane_lib::math::Pose2D getAgentPosition(modeling::Modeling& modeling);
};

} // namespace positioning
} // namespace decision_making

#endif
