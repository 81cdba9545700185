#ifndef CONTROL_KEYFRAME_MANAGER_KEYFRAME_PAGE_MANAGER_H
#define CONTROL_KEYFRAME_MANAGER_KEYFRAME_PAGE_MANAGER_H

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/KeyframePage.h"
#include "control/keyframe/manager/KeyframePageLoader.h"
#include "korvane_lib/utils/patterns/Parameter.h"

namespace control {
namespace keyframe {
namespace manager {

// The table of keyframe pages by name, filled once at start-up from the
// configuration tree's "keyframe" branch (one leaf per keyframe file, keyed by
// the file's path).
class KeyframePageManager {
public:
    KeyframePageManager();
    virtual ~KeyframePageManager();

    // The page stored under name; std::out_of_range when there is none.
    std::shared_ptr<KeyframePage> getPage(const std::string& name);
    bool hasPage(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<KeyframePage>>& getPages() const;

    // Loads every page of the branch. Simple pages and composite shells come
    // first, in the byte order of the file paths (a later file with the same
    // name replaces an earlier page); then every composite page takes its
    // sub-pages by name from the whole table. Any error raised while reading a
    // file is raised again as std::runtime_error naming that file.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

    template <typename Tree>
    static bool isComplexPage(Tree& tree) {
        return tree.find("complex") != tree.not_found();
    }

private:
    static std::runtime_error fileError(const std::string& file, const std::exception& error);

    std::map<std::string, std::shared_ptr<KeyframePage>> pages;
};

template <typename Content, typename Key>
void KeyframePageManager::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    if (!parameter.hasChild())
        return;
    using Loader = KeyframePageLoader<Content>;
    struct Composite {
        std::string file;
        Content tree;
        std::shared_ptr<ComplexKeyframePage> page;
    };
    std::vector<Composite> composites;
    for (auto& child : parameter.getChildren()) {
        const std::string file = child.first;
        try {
            Content& tree = child.second->getContent();
            if (isComplexPage(tree)) {
                auto page = Loader::initializeComplexPage(tree);
                composites.push_back({file, tree, page});
                pages[page->getName()] = page;
            } else {
                auto page = Loader::initializeAndLoadSimplePage(tree);
                pages[page->getName()] = page;
            }
        } catch (const std::exception& error) {
            throw fileError(file, error);
        }
    }
    for (auto& composite : composites) {
        try {
            auto table = pages;
            Loader::loadComplexPage(composite.tree, composite.page, table);
        } catch (const std::exception& error) {
            throw fileError(composite.file, error);
        }
    }
}

} // namespace manager
} // namespace keyframe
} // namespace control

#endif
