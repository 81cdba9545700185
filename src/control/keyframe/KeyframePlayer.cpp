#include "control/keyframe/KeyframePlayer.h"

#include <utility>

namespace control {
namespace keyframe {

KeyframePlayer::KeyframePlayer(std::string folder) : folder(std::move(folder)), pageManager() {}

KeyframePlayer::~KeyframePlayer() = default;

const std::string& KeyframePlayer::getFolder() const {
    return folder;
}

manager::KeyframePageManager& KeyframePlayer::getPageManager() {
    return pageManager;
}

} // namespace keyframe
} // namespace control
