#ifndef UTILS_CONFIGURE_TREE_CONTROL_KEYFRAME_NODE_CREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_KEYFRAME_NODE_CREATOR_H

#include <functional>
#include <memory>
#include <string>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/JsonFileReader.h"

namespace utils {
namespace configure_tree {
namespace control {

// Builds the "keyframe" branch: one leaf per ".json" file anywhere below the
// folder, keyed by the file's path (the folder text, "/", and the path relative
// to the folder). The branch orders the leaves by that key.
class KeyframeNodeCreator {
public:
    explicit KeyframeNodeCreator(std::string folder);

    template <typename Content, typename Key>
    std::shared_ptr<korvane_lib::utils::patterns::Parameter<Content, Key>> generateNode() {
        using korvane_lib::utils::patterns::BranchParameter;
        using korvane_lib::utils::patterns::LeafParameter;
        auto keyframe = std::make_shared<BranchParameter<Content, Key>>();
        forEachJsonFile(folder, [&](const std::string& fileName) {
            auto leaf = std::make_shared<LeafParameter<Content, Key>>();
            loadParameterContent(leaf, fileName);
            keyframe->addChild(fileName, leaf);
        });
        return keyframe;
    }

    template <typename Content, typename Key>
    void loadParameterContent(std::shared_ptr<korvane_lib::utils::patterns::LeafParameter<Content, Key>> leaf,
                              std::string fileName) {
        JsonFileReader::read(fileName, leaf->getContent());
    }

    // Walks the folder recursively, depth first, in the order the file system
    // lists each folder, and calls the visitor with the path of every entry whose
    // name ends exactly in ".json". Folders are entered after they are visited;
    // symbolic links are visited but never entered. A folder that cannot be
    // listed raises boost::filesystem::filesystem_error naming it.
    static void forEachJsonFile(const std::string& folder, const std::function<void(const std::string&)>& visit);

    // True when the name's extension (from its last ".") is exactly ".json".
    static bool hasJsonExtension(const std::string& name);

private:
    std::string folder;
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
