#ifndef UTILS_CONFIGURE_TREE_CONTROL_STATE_MACHINE_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_STATE_MACHINE_NODE_CREATOR_H

#include <memory>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "representations/KorvaneConstants.h"
#include "utils/configure_tree/control/KeyframeNodeCreator.h"
#include "utils/configure_tree/control/KickNodeCreator.h"
#include "utils/configure_tree/control/WalkNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace control {

// Builds the "stateMachine" branch with "walk", "kick" and "keyframe" (built in
// that order, so the files are read walk first, then kick, then keyframes).
class StateMachineNodeCreator {
public:
    template <typename Content, typename Key>
    std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> generateNode() {
        auto stateMachine = std::make_shared<korvane_lib::utils::patterns::BranchParameter<Content, Key>>();
        auto walk = WalkNodeCreator().generateNode<Content, Key>();
        auto kick = KickNodeCreator().generateNode<Content, Key>();
        auto keyframe =
            KeyframeNodeCreator(::representations::KorvaneConstants::KEYFRAME_FOLDER).generateNode<Content, Key>();
        stateMachine->addChild("walk", walk);
        stateMachine->addChild("kick", kick);
        stateMachine->addChild("keyframe", keyframe);
        return stateMachine;
    }
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
