/*
 * Runs the factory's beam behaviour and keeps the resulting request as its own output, in the same
 * way as OpponentGoalSetPlay.
 */
#include "decision_making/behavior/OwnGoalSetPlay.h"

#include "decision_making/behavior/BeamBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OwnGoalSetPlay::OwnGoalSetPlay() : SetPlay() {}

OwnGoalSetPlay::OwnGoalSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OwnGoalSetPlay::~OwnGoalSetPlay() = default;

void OwnGoalSetPlay::behave(modeling::Modeling& modeling) {
    BeamBehavior* beam = factory->getBeamBehavior();
    // Run first, because the next line reads the request that belongs to this call.
    beam->behave(modeling);
    beamRequest = beam->getBeamRequest();
}

} // namespace behavior
} // namespace decision_making
