/*
 * Forms the tree level between the root and the navigation parameters: generateNode creates a
 * branch, has NavigationParamsNodeCreator build the subtree and attaches it.
 */
#ifndef UTILS_CONFIGURE_TREE_REPRESENTATIONS_REPRESENTATIONS_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_REPRESENTATIONS_REPRESENTATIONS_NODE_CREATOR_H

#include <memory>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/representations/NavigationParamsNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace representations {

// Builds the "representations" branch, which holds "navigationParams".
class RepresentationsNodeCreator {
public:
    template <typename Content, typename Key>
    std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> generateNode() {
        auto node = std::make_shared<korvane_lib::utils::patterns::BranchParameter<Content, Key>>();
        // The creator is a temporary without state; the shared pointer it returns is what carries
        // the subtree on. An exception from reading its file passes through unchanged.
        node->addChild("navigationParams", NavigationParamsNodeCreator().generateNode<Content, Key>());
        return node;
    }
};

} // namespace representations
} // namespace configure_tree
} // namespace utils

#endif
