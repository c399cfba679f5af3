#include "representations/TesmeraConstants.h"

namespace representations {

const std::string TesmeraConstants::DEFAULT_IP = "127.0.0.1";
const std::string TesmeraConstants::TEAM_DEFAULT_NAME = "Tesmera";
const std::string TesmeraConstants::KEYFRAME_FOLDER = "../configuration/core/control/keyframe";
const std::string TesmeraConstants::FORMATION_FOLDER = "../configuration/core/formation/";

} // namespace representations
