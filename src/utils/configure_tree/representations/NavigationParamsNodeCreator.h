/*
 * Loads one fixed JSON file into a leaf and wraps that leaf in a branch, which
 * RepresentationsNodeCreator then attaches under its own node.
 */
#ifndef UTILS_CONFIGURE_TREE_REPRESENTATIONS_NAVIGATION_PARAMS_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_REPRESENTATIONS_NAVIGATION_PARAMS_NODE_CREATOR_H

#include <memory>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/JsonFileReader.h"

namespace utils {
namespace configure_tree {
namespace representations {

// Builds the "navigationParams" branch with the leaf "normalParams" (the
// walking speed limits file).
class NavigationParamsNodeCreator {
public:
    template <typename Content, typename Key>
    std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> generateNode() {
        using korvane_lib::utils::patterns::BranchParameter;
        using korvane_lib::utils::patterns::LeafParameter;
        auto navigation = std::make_shared<BranchParameter<Content, Key>>();
        auto normal = std::make_shared<LeafParameter<Content, Key>>();
        // The read comes before addChild, so a missing or malformed file raises json_parser_error
        // before the branch has a child. It binds the leaf's content to a ptree reference, which
        // ties Content to that type.
        JsonFileReader::read("../configuration/core/representations/navigation_params/normal-parameters.json",
                             normal->getContent());
        // This key is part of the path by which the values are looked up, so renaming it changes
        // the tree's layout.
        navigation->addChild("normalParams", normal);
        return navigation;
    }
};

} // namespace representations
} // namespace configure_tree
} // namespace utils

#endif
