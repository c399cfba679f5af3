/*
 * Binds a keyframe folder to a robot type and lists that type's keyframe files through
 * RobotTypeVariant.
 */
#include "utils/configure_tree/control/KeyframeNodeCreator.h"

#include <utility>

#include "utils/configure_tree/RobotTypeVariant.h"

namespace utils {
namespace configure_tree {
namespace control {

KeyframeNodeCreator::KeyframeNodeCreator(std::string folder, ::representations::RobotType::ROBOT_TYPE robotType)
    : folder(std::move(folder)), robotType(robotType) {}

std::vector<std::string> KeyframeNodeCreator::findFiles() const {
    // Each call walks the disk again, so two calls can differ if files change between them.
    return RobotTypeVariant::findFiles(folder, robotType);
}

} // namespace control
} // namespace configure_tree
} // namespace utils
