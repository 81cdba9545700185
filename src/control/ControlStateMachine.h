#ifndef CONTROL_CONTROL_STATE_MACHINE_H
#define CONTROL_CONTROL_STATE_MACHINE_H

#include <memory>

#include "control/keyframe/KeyframePlayer.h"
#include "control/kick/KickZMP.h"
#include "control/kick/KickZMPParams.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"

namespace control {

// The movement state machine. For now it owns the three movement engines and
// passes their configuration on; the states and the switching between movements
// are added with motion control.
class ControlStateMachine : public korvane_lib::utils::patterns::Configurable<ControlStateMachine> {
public:
    // The walk engine starts with the normal walk set as it is at this moment and
    // the kick engine with the default kick parameters.
    ControlStateMachine();
    virtual ~ControlStateMachine();

    ControlStateMachine(const ControlStateMachine&) = delete;
    ControlStateMachine& operator=(const ControlStateMachine&) = delete;

    walking::OmnidirectionalWalkZMP& getWalkEngine();
    kick::KickZMP& getKickEngine();
    keyframe::KeyframePlayer& getKeyframePlayer();

    // Reads the "stateMachine" node: "walk" goes to the walk engine, "kick" to the
    // kick engine, "keyframe" to the keyframe player; other children are skipped.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

private:
    walking::OmnidirectionalWalkZMPParams walkParams;
    kick::KickZMPParams kickParams;
    std::unique_ptr<walking::OmnidirectionalWalkZMP> walkEngine;
    std::unique_ptr<kick::KickZMP> kickEngine;
    keyframe::KeyframePlayer keyframePlayer;
};

template <typename Content, typename Key>
void ControlStateMachine::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    if (!parameter.hasChild())
        return;
    // Children come in ascending key order: "keyframe", "kick", "walk".
    for (auto& child : parameter.getChildren()) {
        if (child.first == "walk")
            walkEngine->setParameter(*child.second);
        else if (child.first == "kick")
            kickEngine->setParameter(*child.second);
        else if (child.first == "keyframe")
            keyframePlayer.setParameter(*child.second);
    }
}

} // namespace control

#endif
