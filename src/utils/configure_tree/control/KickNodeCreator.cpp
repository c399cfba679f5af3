#include "utils/configure_tree/control/KickNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace control {

KickNodeCreator::KickNodeCreator(const std::string &configurationFolder)
    : filePath(JsonLeafLoader::asFolder(configurationFolder) + ::representations::TesmeraConstants::KICK_SUBFOLDER +
               "normal-parameters.json") {}

} // namespace control
} // namespace configure_tree
} // namespace utils
