#ifndef CONTROL_KEYFRAME_KEYFRAME_PLAYER_H
#define CONTROL_KEYFRAME_KEYFRAME_PLAYER_H

#include <string>

#include "control/keyframe/manager/KeyframePageManager.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"

namespace control {
namespace keyframe {

// Plays keyframe pages. For now it holds its folder name and its page manager,
// which receives the keyframe configuration; playing comes with motion control.
class KeyframePlayer : public korvane_lib::utils::patterns::Configurable<KeyframePlayer> {
public:
    explicit KeyframePlayer(std::string folder);
    virtual ~KeyframePlayer();

    const std::string& getFolder() const;
    manager::KeyframePageManager& getPageManager();

    // Hands the "keyframe" branch to the page manager.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
        pageManager.setParameter(parameter);
    }

private:
    std::string folder;
    manager::KeyframePageManager pageManager;
};

} // namespace keyframe
} // namespace control

#endif
