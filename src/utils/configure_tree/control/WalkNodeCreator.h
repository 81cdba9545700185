#ifndef UTILS_CONFIGURE_TREE_CONTROL_WALK_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_WALK_NODE_CREATOR_H

#include <fstream>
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
// parameter file each, and a leaf "normalType<N>" for each body type N (0 to
// 4) that has a file normal-parameters-type<N>.json: the keys in which that
// type's normal set differs. A type without such a file has no leaf.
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
        for (int type = 0; type <= 4; ++type) {
            const std::string file =
                "../configuration/core/control/walk/normal-parameters-type" + std::to_string(type) + ".json";
            if (!std::ifstream(file))
                continue;
            auto own = std::make_shared<LeafParameter<Content, Key>>();
            JsonFileReader::read(file, own->getContent());
            walk->addChild("normalType" + std::to_string(type), own);
        }
        return walk;
    }
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
