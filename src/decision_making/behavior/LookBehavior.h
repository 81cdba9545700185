#ifndef DECISION_MAKING_BEHAVIOR_LOOKBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_LOOKBEHAVIOR_H

#include <memory>

#include "control/LookRequest.h"
#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

/** A behaviour that aims the head: besides the movement request it leaves a look request. */
class LookBehavior : public Behavior {
public:
    explicit LookBehavior(BehaviorFactory* factory);
    ~LookBehavior() override;

    /** The look request of the last behave(); the caller copies the pointer. */
    std::shared_ptr<control::LookRequest>& getLookRequest();

protected:
    std::shared_ptr<control::LookRequest> lookRequest;
};

} // namespace behavior
} // namespace decision_making

#endif
