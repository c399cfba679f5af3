/*
 * Looks up loaded pages by name and checks at start-up that every required name is present.
 */
#include "control/keyframe/manager/KeyframePageManager.h"

#include "control/keyframe/KeyframeType.h"

namespace control {
namespace keyframe {
namespace manager {

std::shared_ptr<KeyframePage> KeyframePageManager::getPage(const std::string& name) const {
    return pages.at(name);
}

void KeyframePageManager::checkRequiredPages(const std::vector<std::string>& names, const std::string& folder) const {
    std::string missing;
    for (const std::string& name : names) {
        if (pages.count(name) == 0) {
            // Builds a quoted, comma-separated list: missing A and B give "A", "B".
            missing += (missing.empty() ? "\"" : ", \"") + name + "\"";
        }
    }
    if (!missing.empty()) {
        // One exception lists every missing name, so a single start-up run shows all of them; the
        // folder is passed along as the source.
        throw tesmera_lib::utils::patterns::InvalidConfigurationValue(
            "keyframe pages missing: no keyframe file " + (folder.empty() ? std::string() : "in " + folder + " ") +
                "defines " + missing,
            "name", folder);
    }
}

void KeyframePageManager::checkAllKeyframeTypesDefined(const std::string& folder) const {
    checkRequiredPages(KeyframeType::getAll(), folder);
}

} // namespace manager
} // namespace keyframe
} // namespace control
