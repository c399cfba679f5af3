/*
 * Defines the string constants: the server address, the team name and the configuration paths. The
 * full folders are joined from the base folder and their subfolders.
 */
#include "representations/TesmeraConstants.h"

namespace representations {

const std::string TesmeraConstants::DEFAULT_IP = "127.0.0.1";
const std::string TesmeraConstants::TEAM_DEFAULT_NAME = "Tesmera";
// Defined in this order: the full folders are built from the ones above them.
const std::string TesmeraConstants::CONFIGURATION_FOLDER = "../configuration/core/";
const std::string TesmeraConstants::WALK_SUBFOLDER = "control/walk/";
const std::string TesmeraConstants::KICK_SUBFOLDER = "control/kick/";
const std::string TesmeraConstants::KEYFRAME_SUBFOLDER = "control/keyframe";
const std::string TesmeraConstants::NAVIGATION_PARAMS_SUBFOLDER = "representations/navigation_params/";
const std::string TesmeraConstants::FORMATION_SUBFOLDER = "formation/";
// Example: this yields "../configuration/core/control/keyframe", with no trailing slash.
const std::string TesmeraConstants::KEYFRAME_FOLDER = CONFIGURATION_FOLDER + KEYFRAME_SUBFOLDER;
const std::string TesmeraConstants::FORMATION_FOLDER = CONFIGURATION_FOLDER + FORMATION_SUBFOLDER;

} // namespace representations
