/*
 * Owns the twelve navigation parameter sets as statics and gives three ways to reach them.
 * getNavigationParams finds a set by walk mode and forKey by configuration branch key.
 * setNavigationParameter fills a set field by field, handing a configuration leaf and the
 * addresses of the set's seven fields to readLeaf. The sets stay at zero until the configuration
 * is read into them.
 */
#include "representations/NavigationParams.h"

#include <map>
#include <stdexcept>

#include "tesmera_lib/utils/patterns/LeafReader.h"

namespace representations {

// Defined with the class's defaults, all zero, before any file is read.
NavigationParams NavigationParams::normalParams;
NavigationParams NavigationParams::preciseParams;
NavigationParams NavigationParams::conductParams;
NavigationParams NavigationParams::turnParams;
NavigationParams NavigationParams::sprintParams;
NavigationParams NavigationParams::circleParams;
NavigationParams NavigationParams::conductTurnParams;
NavigationParams NavigationParams::turnConductParams;
NavigationParams NavigationParams::sprintTurnParams;
NavigationParams NavigationParams::turnSprintParams;
NavigationParams NavigationParams::conductSprintParams;
NavigationParams NavigationParams::sprintConductParams;

NavigationParams &NavigationParams::getNavigationParams(OmnidirectionalWalkZMParamsType type) {
    switch (type) {
    case NORMAL:
        return normalParams;
    case PRECISE:
        return preciseParams;
    case CONDUCT:
        return conductParams;
    case TURN:
        return turnParams;
    case SPRINT:
        return sprintParams;
    case CIRCLE:
        return circleParams;
    case CONDUCT_TURN:
        return conductTurnParams;
    case TURN_CONDUCT:
        return turnConductParams;
    case SPRINT_TURN:
        return sprintTurnParams;
    case TURN_SPRINT:
        return turnSprintParams;
    case CONDUCT_SPRINT:
        return conductSprintParams;
    case SPRINT_CONDUCT:
        return sprintConductParams;
    }
    // Reached only for a value outside 0 ... 11 cast to the enum, such as 12, since each listed
    // mode returns above.
    throw std::out_of_range("no navigation parameters for walk parameter type " + std::to_string(type));
}

NavigationParams *NavigationParams::forKey(const std::string &key) {
    // Built once on the first call. "current" and "normal" both address normalParams, so the two
    // keys write the same set.
    static const std::map<std::string, NavigationParams *> sets = {
        {"current", &normalParams},           {"normal", &normalParams},
        {"precise", &preciseParams},          {"conduct", &conductParams},
        {"turn", &turnParams},                {"sprint", &sprintParams},
        {"circle", &circleParams},            {"conduct-turn", &conductTurnParams},
        {"turn-conduct", &turnConductParams}, {"sprint-turn", &sprintTurnParams},
        {"turn-sprint", &turnSprintParams},   {"conduct-sprint", &conductSprintParams},
        {"sprint-conduct", &sprintConductParams}};
    auto set = sets.find(key);
    // An unknown key gives nullptr, which callers have to check before use.
    return set == sets.end() ? nullptr : set->second;
}

void NavigationParams::setNavigationParameter(Parameter &leaf, NavigationParams &params) {
    // Each name is the key in the configuration leaf, paired with the member it is read into.
    tesmera_lib::utils::patterns::readLeaf<boost::property_tree::ptree, std::string>(
        leaf, {{"max_forward_speed", &params.max_forward_speed},
               {"max_backward_speed", &params.max_backward_speed},
               {"max_side_speed", &params.max_side_speed},
               {"max_angular_speed", &params.max_angular_speed},
               {"angle_bandwidth", &params.angle_bandwidth},
               {"close_distance_threshold", &params.close_distance_threshold},
               {"velocity_gain", &params.velocity_gain}});
}

} // namespace representations
