/*
 * Answers lookups in the name-to-page table that setParameter fills, and builds the error that
 * names a file.
 */
#include "control/keyframe/manager/KeyframePageManager.h"

namespace control {
namespace keyframe {
namespace manager {

KeyframePageManager::KeyframePageManager() = default;

KeyframePageManager::~KeyframePageManager() = default;

// The page is shared with the table, so a change made through the returned pointer shows in later
// lookups.
std::shared_ptr<KeyframePage> KeyframePageManager::getPage(const std::string& name) {
    return pages.at(name);
}

bool KeyframePageManager::hasPage(const std::string& name) const {
    return pages.find(name) != pages.end();
}

const std::map<std::string, std::shared_ptr<KeyframePage>>& KeyframePageManager::getPages() const {
    return pages;
}

// Only the message of the caught error survives, not its type.
std::runtime_error KeyframePageManager::fileError(const std::string& file, const std::exception& error) {
    return std::runtime_error(file + ": " + error.what());
}

} // namespace manager
} // namespace keyframe
} // namespace control
