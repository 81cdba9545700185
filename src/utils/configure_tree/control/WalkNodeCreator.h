#ifndef UTILS_CONFIGURE_TREE_CONTROL_WALK_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_WALK_NODE_CREATOR_H

#include <memory>
#include <string>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/JsonFileReader.h"

namespace utils {
namespace configure_tree {
namespace control {

// Builds the "walk" branch: the leaves "normal" and "precise", one walk
// parameter file each.
class WalkNodeCreator {
public:
    template <typename Content, typename Key>
    std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> generateNode() {
        using korvane_lib::utils::patterns::BranchParameter;
        using korvane_lib::utils::patterns::LeafParameter;
        auto walk = std::make_shared<BranchParameter<Content, Key>>();
        auto normal = std::make_shared<LeafParameter<Content, Key>>();
        auto precise = std::make_shared<LeafParameter<Content, Key>>();
        JsonFileReader::read("../configuration/core/control/walk/normal-parameters.json", normal->getContent());
        JsonFileReader::read("../configuration/core/control/walk/precise-parameters.json", precise->getContent());
        walk->addChild("normal", normal);
        walk->addChild("precise", precise);
        return walk;
    }
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
