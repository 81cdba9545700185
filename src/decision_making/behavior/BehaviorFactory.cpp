#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {

BehaviorFactory::BehaviorFactory() {}

BehaviorFactory::~BehaviorFactory() = default;

} // namespace behavior
} // namespace decision_making
