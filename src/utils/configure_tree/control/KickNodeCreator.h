/*
 * Loads a single fixed JSON file into a new leaf, with no branch around it, and hands the leaf
 * back as a Parameter.
 */
#ifndef UTILS_CONFIGURE_TREE_CONTROL_KICK_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_KICK_NODE_CREATOR_H

#include <memory>

#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/JsonFileReader.h"

namespace utils {
namespace configure_tree {
namespace control {

// Builds the "kick" leaf from the kick parameter file.
class KickNodeCreator {
public:
    template <typename Content, typename Key>
    std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> generateNode() {
        auto kick = std::make_shared<korvane_lib::utils::patterns::LeafParameter<Content, Key>>();
        // Fills the leaf's content in place through a non-const ptree reference, so Content must
        // be a property tree. The path depends on the working directory.
        JsonFileReader::read("../configuration/core/control/kick/normal-parameters.json", kick->getContent());
        return kick;
    }
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
