/*
 * Starts with a null look request and hands out the stored pointer by reference, not a copy.
 */
#include "decision_making/behavior/LookBehavior.h"

namespace decision_making {
namespace behavior {

LookBehavior::LookBehavior(BehaviorFactory* factory) : Behavior(factory), lookRequest() {}

LookBehavior::~LookBehavior() = default;

std::shared_ptr<control::LookRequest>& LookBehavior::getLookRequest() { return lookRequest; }

} // namespace behavior
} // namespace decision_making
