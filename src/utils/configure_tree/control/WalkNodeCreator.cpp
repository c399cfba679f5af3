/*
 * Maps each walk mode to its parameter file under a folder fixed at construction.
 */
#include "utils/configure_tree/control/WalkNodeCreator.h"

#include "utils/configure_tree/RobotTypeVariant.h"

namespace utils {
namespace configure_tree {
namespace control {

WalkNodeCreator::WalkNodeCreator(const std::string &configurationFolder,
                                 ::representations::RobotType::ROBOT_TYPE robotType)
    : folder(JsonLeafLoader::asFolder(configurationFolder) + ::representations::TesmeraConstants::WALK_SUBFOLDER),
      robotType(robotType) {}

const std::vector<std::string> &WalkNodeCreator::getModes() {
    // Built once, on first use, and shared by every caller.
    static const std::vector<std::string> modes = {
        "normal", "precise", "conduct", "turn", "sprint", "circle",
        "conduct-sprint", "sprint-conduct", "sprint-turn", "turn-sprint", "turn-conduct", "conduct-turn"};
    return modes;
}

std::string WalkNodeCreator::getFilePath(const std::string &mode) const {
    // For "sprint" and robot type 2 this is folder + "robot-type-2/sprint-parameters.json" when
    // that file exists, else folder + "sprint-parameters.json". The mode is not checked against
    // getModes.
    return RobotTypeVariant::choose(folder + mode + "-parameters.json", robotType);
}

} // namespace control
} // namespace configure_tree
} // namespace utils
