#ifndef CONTROL_WALKING_OMNIDIRECTIONALWALKZMPPARAMS_H
#define CONTROL_WALKING_OMNIDIRECTIONALWALKZMPPARAMS_H

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "control/walking/OmnidirectionalWalkZMParamsType.h"
#include "tesmera_lib/utils/patterns/Parameter.h"

namespace control {
namespace walking {

// One walk parameter set; the walk files hold one per walk mode.
class OmnidirectionalWalkZMPParams {
public:
    using Parameter = tesmera_lib::utils::patterns::Parameter<boost::property_tree::ptree, std::string>;

    // The pendulum's gravity (m/s^2).
    static constexpr double GRAVITY = 9.80665;
    // Beyond this period / tc the pendulum solution grows by more than e^100
    // within a step, and its products with positions overflow.
    static constexpr double MAX_PERIOD_OVER_TC = 100.0;

    double period = 0.0;
    double zCom = 0.0;
    double zStep = 0.0;
    double doubleSupportRatio = 0.0;
    double ySeparation = 0.0;
    double armsCompensationFactor = 0.0;

    OmnidirectionalWalkZMPParams() = default;
    OmnidirectionalWalkZMPParams(double period, double zCom, double zStep, double doubleSupportRatio,
                                 double ySeparation, double armsCompensationFactor);

    // Zero until the configuration fills them.
    static OmnidirectionalWalkZMPParams normalParams;
    static OmnidirectionalWalkZMPParams preciseParams;
    static OmnidirectionalWalkZMPParams conductParams;
    static OmnidirectionalWalkZMPParams turnParams;
    static OmnidirectionalWalkZMPParams sprintParams;
    static OmnidirectionalWalkZMPParams circleParams;
    static OmnidirectionalWalkZMPParams conductTurnParams;
    static OmnidirectionalWalkZMPParams turnConductParams;
    static OmnidirectionalWalkZMPParams sprintTurnParams;
    static OmnidirectionalWalkZMPParams turnSprintParams;
    static OmnidirectionalWalkZMPParams conductSprintParams;
    static OmnidirectionalWalkZMPParams sprintConductParams;

    // A copy of the record of the type; std::out_of_range for a value that
    // names no set.
    static OmnidirectionalWalkZMPParams getOmnidirectionalWalkZMPParams(OmnidirectionalWalkZMParamsType type);
    // The record a walk branch key names ("normal", "conduct-turn", ...);
    // nullptr for any other key.
    static OmnidirectionalWalkZMPParams *forKey(const std::string &key);
    // Reads "period", "zCom", "zStep", "doubleSupportRatio", "ySeparation"
    // and "armsCompensationFactor" from one leaf.
    static void setWalkParameters(Parameter &leaf, OmnidirectionalWalkZMPParams &params);

    // Empty when the set can drive the walk; otherwise why not, naming the
    // first offending key. The pendulum needs a positive period and height,
    // the phase profiles a double support ratio in [0, 1), and the pendulum's
    // growth over one step e^(period / tc) must stay far from overflow.
    std::string findProblem() const;
    bool isValid() const { return findProblem().empty(); }
    // Throws std::invalid_argument naming the file, the walk mode and the key
    // of the first refused value.
    void validate(const std::string &source, const std::string &mode) const;
};

} // namespace walking
} // namespace control

#endif
