/*
 * Keeps one current keyframe page, taken from its page manager by name. It forwards each cycle's
 * posture request to that page and resets the outgoing page whenever another one is set.
 */
#include "control/keyframe/KeyframePlayer.h"

#include <stdexcept>

namespace control {
namespace keyframe {

KeyframePlayer::KeyframePlayer(const std::string& keyframeFolder) : keyframeFolder(keyframeFolder) {}

void KeyframePlayer::setPage(const std::string& name) {
    // Skipped on the first call, when no page is current yet.
    if (currentPage) {
        currentPage->reset();
    }
    currentPage = pageManager.getPage(name);
}

representations::NaoJoints& KeyframePlayer::getDesiredJoints(const representations::NaoJoints& measured,
                                                             double time, bool inverted) {
    if (!currentPage) {
        throw std::logic_error("KeyframePlayer: no keyframe page set");
    }
    return currentPage->getDesiredJoints(measured, time, inverted);
}

std::shared_ptr<KeyframePage> KeyframePlayer::getCurrentPage() const {
    return currentPage;
}

bool KeyframePlayer::hasPageEnded(const std::string& name) const {
    // Looks the page up by name on each call instead of using the current page.
    return pageManager.getPage(name)->hasFinished();
}

// Does nothing.
void KeyframePlayer::update() {}

void KeyframePlayer::update(const std::string& keyframeFolder) {
    // Only records the folder; no pages are loaded here.
    this->keyframeFolder = keyframeFolder;
}

const std::string& KeyframePlayer::getKeyframeFolder() const {
    return keyframeFolder;
}

manager::KeyframePageManager& KeyframePlayer::getPageManager() {
    return pageManager;
}

const manager::KeyframePageManager& KeyframePlayer::getPageManager() const {
    return pageManager;
}

} // namespace keyframe
} // namespace control
