/*
 * Delegates to the factory's beam behaviour and keeps the pose it produced, which stays empty
 * until the first behave(). The factory must not be null.
 */
#include "decision_making/behavior/BeforeKickOffSetPlay.h"

#include "decision_making/behavior/BeamBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {

BeforeKickOffSetPlay::BeforeKickOffSetPlay() : Behavior(), beamRequest() {}

BeforeKickOffSetPlay::BeforeKickOffSetPlay(BehaviorFactory* factory) : Behavior(factory), beamRequest() {}

BeforeKickOffSetPlay::~BeforeKickOffSetPlay() = default;

void BeforeKickOffSetPlay::behave(modeling::Modeling& modeling) {
    BeamBehavior* beam = factory->getBeamBehavior();
    beam->behave(modeling);
    // Shares the pose object with the beam behaviour; the copy of the pointer stays valid when
    // that one makes its next pose.
    beamRequest = beam->getBeamRequest();
}

std::shared_ptr<korvane_lib::math::Pose2D> BeforeKickOffSetPlay::getBeamRequest() {
    return beamRequest;
}

} // namespace behavior
} // namespace decision_making
