#ifndef CONTROL_KEYFRAME_MANAGER_KEYFRAMEPAGEMANAGER_H
#define CONTROL_KEYFRAME_MANAGER_KEYFRAMEPAGEMANAGER_H

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/KeyframePage.h"
#include "control/keyframe/manager/KeyframePageLoader.h"
#include "tesmera_lib/utils/patterns/ConfigurationValueError.h"
#include "tesmera_lib/utils/patterns/Parameter.h"

namespace control {
namespace keyframe {
namespace manager {

// Every keyframe page of the agent, by name.
class KeyframePageManager {
public:
    using PageMap = std::map<std::string, std::shared_ptr<KeyframePage>>;

    // Loads every page of the "keyframe" branch: one leaf per file, visited in
    // path order, so that of two files with the same "name" the later path
    // wins. Complex pages are completed once every page is known; a complex
    // page that another one names is completed first, so the outer page's
    // movement time includes it. A complex page that names itself, directly
    // or through others, is refused.
    template <typename Content, typename Key>
    void setParameter(tesmera_lib::utils::patterns::Parameter<Content, Key>& parameter) {
        struct PendingComplexPage {
            std::shared_ptr<ComplexKeyframePage> page;
            Content* content;
            std::string source;
        };
        KeyframePageLoader<Content> loader;
        std::vector<PendingComplexPage> pending;
        for (auto& child : parameter.getChildren()) {
            Content& content = child.second->getContent();
            std::string source = child.second->getSource();
            if (source.empty()) {
                // The keys of the branch are the files' paths.
                source = child.first;
            }
            std::shared_ptr<KeyframePage> page;
            if (isComplexPage(content)) {
                auto complexPage = loader.initializeComplexPage(content, source);
                pending.push_back({complexPage, &content, source});
                page = complexPage;
            } else {
                page = loader.initializeAndLoadSimplePage(content, source);
            }
            pages[page->getName()] = page;
        }

        const PageMap known = pages;
        // 0 not loaded, 1 being loaded (its sub-pages first), 2 loaded.
        std::vector<int> state(pending.size(), 0);
        std::vector<std::string> chain;
        auto indexOf = [&pending](const KeyframePage* page) {
            for (std::size_t i = 0; i < pending.size(); ++i) {
                if (pending[i].page.get() == page) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        };
        std::function<void(std::size_t)> load = [&](std::size_t i) {
            PendingComplexPage& entry = pending[i];
            state[i] = 1;
            chain.push_back(entry.page->getName());
            for (const std::string& name : loader.getSubPageNames(*entry.content)) {
                const auto found = known.find(name);
                if (found == known.end()) {
                    // Left to loadComplexPage, which names the entry.
                    continue;
                }
                const int sub = indexOf(found->second.get());
                if (sub < 0 || state[sub] == 2) {
                    continue;
                }
                if (state[sub] == 1) {
                    std::string cycle;
                    for (const std::string& link : chain) {
                        cycle += "\"" + link + "\" -> ";
                    }
                    cycle += "\"" + name + "\"";
                    throw tesmera_lib::utils::patterns::InvalidConfigurationValue(
                        describeKeyframePlace(entry.source, entry.page->getName()) +
                            ": complex pages name each other in a cycle: " + cycle,
                        "pages", entry.source);
                }
                load(static_cast<std::size_t>(sub));
            }
            loader.loadComplexPage(*entry.content, entry.page, known, entry.source);
            chain.pop_back();
            state[i] = 2;
        };
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (state[i] == 0) {
                load(i);
            }
        }
    }

    // An unknown name raises std::out_of_range ("map::at").
    std::shared_ptr<KeyframePage> getPage(const std::string& name) const;
    const PageMap& getPages() const { return pages; }

    // Whether the parsed file describes a complex page (a top-level
    // "complex" member, whatever its value).
    template <typename Content>
    bool isComplexPage(Content& content) const {
        return content.count("complex") > 0;
    }

    // Throws InvalidConfigurationValue listing every name that no loaded page
    // has, and the folder the pages came from when given; meant for start-up,
    // so a missing motion is found before play.
    void checkRequiredPages(const std::vector<std::string>& names, const std::string& folder = std::string()) const;
    // The same for every KeyframeType name.
    void checkAllKeyframeTypesDefined(const std::string& folder = std::string()) const;

private:
    PageMap pages;
};

} // namespace manager
} // namespace keyframe
} // namespace control

#endif
