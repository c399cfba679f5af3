#ifndef REPRESENTATIONS_TESMERACONSTANTS_H
#define REPRESENTATIONS_TESMERACONSTANTS_H

#include <string>

namespace representations {

class TesmeraConstants {
public:
    static const std::string DEFAULT_IP;
    static const int DEFAULT_SERVER_PORT = 3100;
    // Accepted on the command line; nothing in the agent uses it.
    static const int DEFAULT_MONITOR_PORT = 3200;
    static constexpr double SAMPLE_TIME = 0.02;
    static constexpr double DEFAULT_JOINT_MAX_SPEED = 6.1395;
    static const std::string TEAM_DEFAULT_NAME;
    // The configuration directory, reached from the working directory, and
    // the folders below it; the subfolder constants are relative to it.
    static const std::string CONFIGURATION_FOLDER;
    static const std::string WALK_SUBFOLDER;
    static const std::string KICK_SUBFOLDER;
    static const std::string KEYFRAME_SUBFOLDER;
    static const std::string NAVIGATION_PARAMS_SUBFOLDER;
    static const std::string FORMATION_SUBFOLDER;
    // No trailing slash: keyframe leaves are keyed by this string, a slash and
    // the path below it.
    static const std::string KEYFRAME_FOLDER;
    static const std::string FORMATION_FOLDER;
    // Uniform numbers index per-player tables of a full team.
    static const int MIN_UNIFORM_NUMBER = 1;
    static const int MAX_UNIFORM_NUMBER = 11;
};

} // namespace representations

#endif
