#ifndef REPRESENTATIONS_REPRESENTATIONS_LOADER_H
#define REPRESENTATIONS_REPRESENTATIONS_LOADER_H

#include "korvane_lib/utils/patterns/Parameter.h"
#include "representations/NavigationParams.h"

namespace representations {

// Applies the configuration tree's "representations" node: its child
// "navigationParams" with the leaves "normalParams" and "precise" fills the two
// navigation sets. Absent nodes leave the sets as they are.
class RepresentationsLoader {
public:
    RepresentationsLoader();

    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);
};

template <typename Content, typename Key>
void RepresentationsLoader::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    if (!parameter.hasChild())
        return;
    for (auto& child : parameter.getChildren()) {
        if (child.first != "navigationParams" || !child.second->hasChild())
            continue;
        for (auto& set : child.second->getChildren()) {
            if (set.first == "normalParams")
                NavigationParams::setNavigationParameter(*set.second, NavigationParams::normalParams);
            else if (set.first == "precise")
                NavigationParams::setNavigationParameter(*set.second, NavigationParams::preciseParams);
        }
    }
}

} // namespace representations

#endif
