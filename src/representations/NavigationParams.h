#ifndef REPRESENTATIONS_NAVIGATIONPARAMS_H
#define REPRESENTATIONS_NAVIGATIONPARAMS_H

#include <boost/property_tree/ptree.hpp>
#include <string>

#include "representations/OmnidirectionalWalkZMParamsType.h"
#include "tesmera_lib/utils/patterns/Configurable.h"
#include "tesmera_lib/utils/patterns/Parameter.h"

namespace representations {

// How navigation limits and shapes the walk velocities it commands, one set
// per walk mode, read from the navigation files at start-up.
class NavigationParams : public tesmera_lib::utils::patterns::Configurable<NavigationParams> {
public:
    using Parameter = tesmera_lib::utils::patterns::Parameter<boost::property_tree::ptree, std::string>;

    // m/s.
    double max_forward_speed = 0.0;
    double max_backward_speed = 0.0;
    double max_side_speed = 0.0;
    // Degrees per second, as the files give it; navigation converts it.
    double max_angular_speed = 0.0;
    // Gain of the heading controller, 1/s.
    double angle_bandwidth = 0.0;
    // m.
    double close_distance_threshold = 0.0;
    // Gain of the position controller: m/s per m of distance.
    double velocity_gain = 0.0;

    static NavigationParams normalParams;
    static NavigationParams preciseParams;
    static NavigationParams conductParams;
    static NavigationParams turnParams;
    static NavigationParams sprintParams;
    static NavigationParams circleParams;
    static NavigationParams conductTurnParams;
    static NavigationParams turnConductParams;
    static NavigationParams sprintTurnParams;
    static NavigationParams turnSprintParams;
    static NavigationParams conductSprintParams;
    static NavigationParams sprintConductParams;

    // Throws std::out_of_range for a value that names no set.
    static NavigationParams &getNavigationParams(OmnidirectionalWalkZMParamsType type);
    // The set a branch key of the configuration names; nullptr for any other key.
    static NavigationParams *forKey(const std::string &key);
    static void setNavigationParameter(Parameter &leaf, NavigationParams &params);
};

} // namespace representations

#endif
