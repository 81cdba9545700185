#ifndef CONTROL_KEYFRAME_MANAGER_KEYFRAME_PAGE_MANAGER_H
#define CONTROL_KEYFRAME_MANAGER_KEYFRAME_PAGE_MANAGER_H

#include "korvane_lib/utils/patterns/Parameter.h"

namespace control {
namespace keyframe {
namespace manager {

// The table of keyframe pages by name. Building pages from the keyframe branch
// comes with the keyframe engine; until then the branch is accepted and unused.
class KeyframePageManager {
public:
    KeyframePageManager();
    virtual ~KeyframePageManager();

    // Takes the configuration tree's "keyframe" branch (one leaf per keyframe file).
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);
};

template <typename Content, typename Key>
void KeyframePageManager::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>&) {}

} // namespace manager
} // namespace keyframe
} // namespace control

#endif
