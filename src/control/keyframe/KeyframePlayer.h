#ifndef CONTROL_KEYFRAME_KEYFRAMEPLAYER_H
#define CONTROL_KEYFRAME_KEYFRAMEPLAYER_H

#include <memory>
#include <string>

#include "control/keyframe/KeyframePage.h"
#include "control/keyframe/manager/KeyframePageManager.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/utils/patterns/Configurable.h"
#include "tesmera_lib/utils/patterns/Parameter.h"

namespace control {
namespace keyframe {

// Plays one keyframe page at a time for the motion state machine.
class KeyframePlayer : public tesmera_lib::utils::patterns::Configurable<KeyframePlayer> {
public:
    explicit KeyframePlayer(const std::string& keyframeFolder);

    // Loads the pages from the "keyframe" branch of the parameter tree.
    template <typename Content, typename Key>
    void setParameter(tesmera_lib::utils::patterns::Parameter<Content, Key>& parameter) {
        pageManager.setParameter(parameter);
    }

    // Resets the page being played, then makes the named one current; naming
    // the current page therefore starts it over. An unknown name raises
    // std::out_of_range ("map::at").
    void setPage(const std::string& name);
    // The current page's posture at the given simulation time, in seconds.
    // Throws std::logic_error when no page has been set yet.
    representations::NaoJoints& getDesiredJoints(const representations::NaoJoints& measured, double time,
                                                 bool inverted);
    // Empty until the first setPage.
    std::shared_ptr<KeyframePage> getCurrentPage() const;
    // Whether the named page (not necessarily the current one) has finished.
    bool hasPageEnded(const std::string& name) const;

    void update();
    void update(const std::string& keyframeFolder);
    const std::string& getKeyframeFolder() const;

    manager::KeyframePageManager& getPageManager();
    const manager::KeyframePageManager& getPageManager() const;

private:
    std::shared_ptr<KeyframePage> currentPage;
    std::string keyframeFolder;
    manager::KeyframePageManager pageManager;
};

} // namespace keyframe
} // namespace control

#endif
