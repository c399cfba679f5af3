/*
 * Normalizes the configuration folder and derives the keyframe folder from it.
 */
#include "utils/configure_tree/control/StateMachineNodeCreator.h"

#include "utils/configure_tree/JsonLeafLoader.h"

namespace utils {
namespace configure_tree {
namespace control {

// The slash is added here so that plain concatenation works: "conf" becomes "conf/", which
// getKeyframeFolder then extends with KEYFRAME_SUBFOLDER.
StateMachineNodeCreator::StateMachineNodeCreator(const std::string &configurationFolder,
                                                 ::representations::RobotType::ROBOT_TYPE robotType)
    : configurationFolder(JsonLeafLoader::asFolder(configurationFolder)), robotType(robotType) {}

std::string StateMachineNodeCreator::getKeyframeFolder() const {
    return configurationFolder + ::representations::TesmeraConstants::KEYFRAME_SUBFOLDER;
}

} // namespace control
} // namespace configure_tree
} // namespace utils
