/*
 * Assembles one level of the configuration tree: generateNode makes a new branch and hangs under
 * it the subtree that StateMachineNodeCreator returns.
 */
#ifndef UTILS_CONFIGURE_TREE_CONTROL_CONTROL_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_CONTROL_NODE_CREATOR_H

#include <memory>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/control/StateMachineNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace control {

// Builds the "control" branch, which holds "stateMachine".
class ControlNodeCreator {
public:
    template <typename Content, typename Key>
    std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> generateNode() {
        auto control = std::make_shared<korvane_lib::utils::patterns::BranchParameter<Content, Key>>();
        // The subtree is built in full, its files read, before it is attached, so a
        // json_parser_error raised below leaves this method with no branch returned.
        control->addChild("stateMachine", StateMachineNodeCreator().generateNode<Content, Key>());
        return control;
    }
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
