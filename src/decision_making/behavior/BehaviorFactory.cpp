#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {

BehaviorFactory::BehaviorFactory()
    : goalieBehavior(this), navigateToPosition(this), navigateToStaticPosition(this), potentialFieldNavigation(this),
      followLine(this), focusBall(this), say(this), activeVision(this), keep(this), circleBall(this, 0.2, 30.0, 0.4),
      kickBehavior(this), attackBehavior(this), navigateToBall(this), dribbleBall(this) {}

BehaviorFactory::~BehaviorFactory() = default;

} // namespace behavior
} // namespace decision_making
