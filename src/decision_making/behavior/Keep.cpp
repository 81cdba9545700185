/*
 * Produces the catch motion request from the clock and one comparison of ball and agent positions.
 * The first cycle of a catch fixes its side and start time, and later cycles only check how much
 * of the request window is left.
 */
#include "decision_making/behavior/Keep.h"

#include <memory>

#include "control/KeyframeRequest.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/AgentPerception.h"

namespace decision_making {
namespace behavior {

const char* const Keep::CATCH_LEFT = "catchLeft";
const char* const Keep::CATCH_RIGHT = "catchRight";
constexpr double Keep::REQUEST_WINDOW;

Keep::Keep() : Keep(nullptr) {}

Keep::Keep(BehaviorFactory* factory)
    : Behavior(factory), active(false), catchStart(0.0), toLeft(true) {}

Keep::~Keep() = default;

void Keep::behave(modeling::Modeling& modeling) {
    const perception::AgentPerception* perception = modeling.getAgentModel().getAgentPerception();
    const double now = perception != nullptr ? perception->getGlobalTime() : 0.0;
    // A clock that has jumped back before the start also begins a new catch; otherwise the
    // negative elapsed time would keep the request going. Equal y values count as left.
    if (!active || now < catchStart) {
        modeling::WorldModel& worldModel = modeling.getWorldModel();
        const double ballY = worldModel.getBall().getPosition().translation.y;
        const double selfY = worldModel.getSelf().getPosition().translation.y;
        active = true;
        catchStart = now;
        toLeft = ballY - selfY >= 0.0;
    }
    // Past the window the motion has started and runs to its end by itself;
    // asking again would start another one when it ends.
    if (now - catchStart < REQUEST_WINDOW) {
        movementRequest = std::make_shared<control::KeyframeRequest>(toLeft ? CATCH_LEFT : CATCH_RIGHT, false);
    } else {
        movementRequest.reset();
    }
}

} // namespace behavior
} // namespace decision_making
