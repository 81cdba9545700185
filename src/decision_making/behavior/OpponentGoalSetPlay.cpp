/*
 * Obtains its result from the factory's shared beam behaviour instead of computing a pose itself,
 * so behave needs a factory that supplies one.
 */
#include "decision_making/behavior/OpponentGoalSetPlay.h"

#include "decision_making/behavior/BeamBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OpponentGoalSetPlay::OpponentGoalSetPlay() : SetPlay() {}

OpponentGoalSetPlay::OpponentGoalSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentGoalSetPlay::~OpponentGoalSetPlay() = default;

void OpponentGoalSetPlay::behave(modeling::Modeling& modeling) {
    // The beam behaviour must run before its request is read, or beamRequest would not reflect
    // this call.
    BeamBehavior* beam = factory->getBeamBehavior();
    beam->behave(modeling);
    beamRequest = beam->getBeamRequest();
}

} // namespace behavior
} // namespace decision_making
