/*
 * Names the navigation parameter files for each walk mode that has one.
 */
#include "utils/configure_tree/representations/NavigationParamsNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace representations {

const std::string NavigationParamsNodeCreator::EMPTY_MODE = "precise";

NavigationParamsNodeCreator::NavigationParamsNodeCreator(const std::string &configurationFolder)
    : folder(JsonLeafLoader::asFolder(configurationFolder) +
             ::representations::TesmeraConstants::NAVIGATION_PARAMS_SUBFOLDER) {}

// Eleven modes: every walk mode except EMPTY_MODE, in an order that differs from the walk
// branch's.
const std::vector<std::string> &NavigationParamsNodeCreator::getModesWithFile() {
    static const std::vector<std::string> modes = {
        "normal", "circle", "conduct", "conduct-sprint", "conduct-turn", "sprint-conduct",
        "sprint", "sprint-turn", "turn-conduct", "turn", "turn-sprint"};
    return modes;
}

std::string NavigationParamsNodeCreator::getFilePath(const std::string &mode) const {
    // No robot-type variant is looked for, and nothing checks that the file exists until the leaf
    // is loaded.
    return folder + mode + "-parameters.json";
}

} // namespace representations
} // namespace configure_tree
} // namespace utils
