/*
 * Resolves the kick parameter file's path once, at construction.
 */
#include "utils/configure_tree/control/KickNodeCreator.h"

#include "utils/configure_tree/RobotTypeVariant.h"

namespace utils {
namespace configure_tree {
namespace control {

// The variant check touches the disk here, not in generateNode: for robot type 2 the path becomes
// the sibling "robot-type-2/normal-parameters.json" only if that is a regular file at this moment.
KickNodeCreator::KickNodeCreator(const std::string &configurationFolder,
                                 ::representations::RobotType::ROBOT_TYPE robotType)
    : filePath(RobotTypeVariant::choose(JsonLeafLoader::asFolder(configurationFolder) +
                                            ::representations::TesmeraConstants::KICK_SUBFOLDER +
                                            "normal-parameters.json",
                                        robotType)) {}

} // namespace control
} // namespace configure_tree
} // namespace utils
