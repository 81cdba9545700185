#include "control/keyframe/manager/KeyframePageManager.h"

namespace control {
namespace keyframe {
namespace manager {

KeyframePageManager::KeyframePageManager() = default;

KeyframePageManager::~KeyframePageManager() = default;

} // namespace manager
} // namespace keyframe
} // namespace control
