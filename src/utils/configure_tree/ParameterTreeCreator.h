#ifndef UTILS_CONFIGURE_TREE_PARAMETER_TREE_CREATOR_H
#define UTILS_CONFIGURE_TREE_PARAMETER_TREE_CREATOR_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/control/ControlNodeCreator.h"
#include "utils/configure_tree/representations/RepresentationsNodeCreator.h"

namespace utils {
namespace configure_tree {

// Builds the agent's configuration tree from the files below
// "../configuration/core/" (relative to the working directory):
//
//   root
//   +- "control"
//   |  +- "stateMachine"
//   |     +- "walk": leaves "normal", "precise"
//   |     +- "kick": leaf
//   |     +- "keyframe": one leaf per keyframe file, keyed by its path
//   +- "representations"
//      +- "navigationParams": leaf "normalParams"
//
// A missing or malformed file raises json_parser_error naming the file; a
// missing keyframe folder raises boost::filesystem::filesystem_error.
class ParameterTreeCreator {
public:
    ParameterTreeCreator();

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    static std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> getRoot() {
        auto root = std::make_shared<korvane_lib::utils::patterns::BranchParameter<Content, Key>>();
        auto controlNode = control::ControlNodeCreator().generateNode<Content, Key>();
        auto representationsNode = representations::RepresentationsNodeCreator().generateNode<Content, Key>();
        connectNodesToRoot<Content, Key>(root, controlNode, representationsNode);
        return root;
    }

    template <typename Content, typename Key>
    static void
    connectNodesToRoot(std::shared_ptr<korvane_lib::utils::patterns::BranchParameter<Content, Key>> root,
                       std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> controlNode,
                       std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> representationsNode) {
        root->addChild("control", controlNode);
        root->addChild("representations", representationsNode);
    }
};

} // namespace configure_tree
} // namespace utils

#endif
