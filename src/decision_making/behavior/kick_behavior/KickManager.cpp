/*
 * Builds the five kicks once and serves them by their place in the vector: selectKick picks by
 * distance alone, getKick stores that pick as current and lets it compute its placement, and
 * getKeyframeNames gathers the pages.
 */
#include "decision_making/behavior/kick_behavior/KickManager.h"

#include <algorithm>

#include "decision_making/behavior/kick_behavior/KeyframeKicks.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

KickManager::KickManager(representations::RobotType::ROBOT_TYPE type)
    : kicks{std::make_shared<BestKick>(type), std::make_shared<LongDistanceKick>(type),
            std::make_shared<ShortDistanceKick>(), std::make_shared<ShortDistance5mKick>(),
            std::make_shared<LongDistance20mKick>(type)} {}

std::shared_ptr<Kick> KickManager::selectKick(double distance, double) {
    // Index 2 is ShortDistanceKick and front is BestKick; a distance of exactly 3.0 m still gets
    // the standing kick, and the angle is ignored.
    return distance <= STANDING_KICK_REACH ? kicks[2] : kicks.front();
}

std::shared_ptr<Kick> KickManager::getKick(double distance, double angle) {
    currentKick = selectKick(distance, angle);
    currentKick->computeParameters();
    return currentKick;
}

std::vector<std::string> KickManager::getKeyframeNames() const {
    std::vector<std::string> names;
    for (const auto &kick : kicks) {
        const auto keyframeKick = std::dynamic_pointer_cast<KeyframeKick>(kick);
        // Kicks that are not KeyframeKick are skipped, and a repeated page keeps the place of its
        // first kick.
        if (keyframeKick && std::find(names.begin(), names.end(), keyframeKick->getKeyframeName()) == names.end()) {
            names.push_back(keyframeKick->getKeyframeName());
        }
    }
    return names;
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
