#include "decision_making/behavior/Keep.h"

#include <memory>

#include "control/KeyframeRequest.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

const char* const Keep::CATCH_LEFT = "catchLeft";
const char* const Keep::CATCH_RIGHT = "catchRight";

Keep::Keep() : Behavior() {}

Keep::Keep(BehaviorFactory* factory) : Behavior(factory) {}

Keep::~Keep() = default;

void Keep::behave(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const double ballY = worldModel.getBall().getPosition().translation.y;
    const double selfY = worldModel.getSelf().getPosition().translation.y;
    movementRequest = std::make_shared<control::KeyframeRequest>(ballY - selfY >= 0.0 ? CATCH_LEFT : CATCH_RIGHT, false);
}

} // namespace behavior
} // namespace decision_making
