/*
 * Selects one page from the page manager's table and passes each cycle's pose and time on to it. A
 * page has to be chosen with setPage before getDesiredJoints gives any motion.
 */
#include "control/keyframe/KeyframePlayer.h"

#include <utility>

namespace control {
namespace keyframe {

KeyframePlayer::KeyframePlayer(std::string folder) : currentPage(), folder(std::move(folder)), pageManager() {}

KeyframePlayer::~KeyframePlayer() = default;

void KeyframePlayer::setPage(const std::string& name) {
    // Looked up before anything changes, because the lookup can throw.
    std::shared_ptr<KeyframePage> next = pageManager.getPage(name);
    if (currentPage)
        currentPage->reset();
    currentPage = std::move(next);
}

bool KeyframePlayer::hasPage(const std::string& name) const {
    return pageManager.hasPage(name);
}

const representations::NaoJoints& KeyframePlayer::getDesiredJoints(representations::NaoJoints& current,
                                                                   double time, bool inverted) {
    // Static, because the method returns a reference that must outlive the call.
    static const representations::NaoJoints none;
    if (!currentPage)
        return none;
    return currentPage->getDesiredJoints(current, time, inverted);
}

KeyframePage* KeyframePlayer::getCurrentPage() {
    return currentPage.get();
}

// Asks the named page, current or not; setPage resets the page it replaces, which takes that
// page's time back to zero.
bool KeyframePlayer::hasPageEnded(const std::string& name) {
    return pageManager.getPage(name)->hasFinished();
}

void KeyframePlayer::update() {}

void KeyframePlayer::update(const std::string& newFolder) {
    // Only the name is stored; the page table stays as it is.
    folder = newFolder;
}

const std::string& KeyframePlayer::getFolder() const {
    return folder;
}

manager::KeyframePageManager& KeyframePlayer::getPageManager() {
    return pageManager;
}

} // namespace keyframe
} // namespace control
