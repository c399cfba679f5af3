/*
 * Walks the children of the given configuration branch. Under every child keyed
 * "navigationParams", it hands each leaf whose key NavigationParams::forKey resolves to
 * setNavigationParameter. Leaves with unknown keys and all other branches are skipped.
 */
#include "representations/RepresentationsLoader.h"

namespace representations {

void RepresentationsLoader::setParameter(NavigationParams::Parameter &representations) {
    for (auto &branch : representations.getChildren()) {
        if (branch.first != "navigationParams") {
            continue;
        }
        for (auto &leaf : branch.second->getChildren()) {
            if (NavigationParams *params = NavigationParams::forKey(leaf.first)) {
                NavigationParams::setNavigationParameter(*leaf.second, *params);
            }
        }
    }
}

} // namespace representations
