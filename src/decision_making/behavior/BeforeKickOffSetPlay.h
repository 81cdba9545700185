#ifndef DECISION_MAKING_BEHAVIOR_BEFOREKICKOFFSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_BEFOREKICKOFFSETPLAY_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

/** Before the kick-off: the beam pose of the agent's start place. */
class BeforeKickOffSetPlay : public Behavior {
public:
    BeforeKickOffSetPlay();
    explicit BeforeKickOffSetPlay(BehaviorFactory* factory);
    ~BeforeKickOffSetPlay() override;

    void behave(modeling::Modeling& modeling) override;

    /** The beam pose of the last behave(). */
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest();

private:
    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
};

} // namespace behavior
} // namespace decision_making

#endif
