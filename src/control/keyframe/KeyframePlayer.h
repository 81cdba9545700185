#ifndef CONTROL_KEYFRAME_KEYFRAME_PLAYER_H
#define CONTROL_KEYFRAME_KEYFRAME_PLAYER_H

#include <memory>
#include <string>

#include "control/keyframe/KeyframePage.h"
#include "control/keyframe/manager/KeyframePageManager.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "representations/NaoJoints.h"

namespace control {
namespace keyframe {

// Holds the keyframe page being played and the table of all pages.
class KeyframePlayer : public korvane_lib::utils::patterns::Configurable<KeyframePlayer> {
public:
    explicit KeyframePlayer(std::string folder);
    virtual ~KeyframePlayer();

    // Resets the page that was current and makes the named page current (not
    // reset here). An unknown name raises std::out_of_range and leaves the
    // current page as it was.
    void setPage(const std::string& name);
    bool hasPage(const std::string& name) const;
    const representations::NaoJoints& getDesiredJoints(representations::NaoJoints& current, double time,
                                                       bool inverted);
    // The current page; null before the first setPage.
    KeyframePage* getCurrentPage();
    bool hasPageEnded(const std::string& name);

    void update();
    void update(const std::string& folder);
    const std::string& getFolder() const;
    manager::KeyframePageManager& getPageManager();

    // Hands the "keyframe" branch to the page manager.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
        pageManager.setParameter(parameter);
    }

private:
    std::shared_ptr<KeyframePage> currentPage;
    std::string folder;
    manager::KeyframePageManager pageManager;
};

} // namespace keyframe
} // namespace control

#endif
