/*
 * Finds the keyframe files on disk for the header's generateNode, which loads a leaf in each
 * visitor call. forEachJsonFile starts a recursive walk that carries each folder twice, as a path
 * to list and as the text from which the keys are built.
 */
#include "utils/configure_tree/control/KeyframeNodeCreator.h"

#include <utility>

#include <boost/filesystem.hpp>

namespace utils {
namespace configure_tree {
namespace control {

namespace {

void walkFolder(const boost::filesystem::path& folder, const std::string& folderText,
                const std::function<void(const std::string&)>& visit) {
    for (boost::filesystem::directory_iterator it(folder), end; it != end; ++it) {
        const std::string name = it->path().filename().string();
        // Joined by hand so that the key begins with the folder text exactly as given: folder "k"
        // with entry "a/b.json" yields "k/a/b.json".
        const std::string path = folderText + "/" + name;
        if (KeyframeNodeCreator::hasJsonExtension(name))
            visit(path);
        // symlink_status does not follow links, so a link to a folder is not entered.
        if (boost::filesystem::is_directory(it->symlink_status()))
            walkFolder(it->path(), path, visit);
    }
}

} // namespace

KeyframeNodeCreator::KeyframeNodeCreator(std::string folder) : folder(std::move(folder)) {}

void KeyframeNodeCreator::forEachJsonFile(const std::string& folder,
                                          const std::function<void(const std::string&)>& visit) {
    walkFolder(boost::filesystem::path(folder), folder, visit);
}

bool KeyframeNodeCreator::hasJsonExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    // Only the last dot counts and case matters: "a.json" passes, "a.json.bak" and "a.JSON" do
    // not.
    return dot != std::string::npos && name.compare(dot, std::string::npos, ".json") == 0;
}

} // namespace control
} // namespace configure_tree
} // namespace utils
