#ifndef DECISION_MAKING_DECISIONMAKING_H
#define DECISION_MAKING_DECISIONMAKING_H

#include <memory>
#include <string>

#include "control/LookRequest.h"
#include "control/MovementRequest.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {

// The results of decision making for one cycle. Each getter returns a copy of
// the pointer held by the implementation; an empty pointer means that there
// is no request of that kind in this cycle.
class DecisionMaking {
public:
    virtual ~DecisionMaking() = default;

    virtual std::shared_ptr<std::string> getSayMessage() = 0;
    virtual std::shared_ptr<control::LookRequest> getLookRequest() = 0;
    virtual std::shared_ptr<control::MovementRequest> getMovementRequest() = 0;
    virtual std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest() = 0;
};

} // namespace decision_making

#endif
