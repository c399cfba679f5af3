#ifndef MODELING_AGENTMODELPARAMS_H
#define MODELING_AGENTMODELPARAMS_H

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "tesmera_lib/utils/patterns/Parameter.h"

namespace modeling {

// The agent model's settings, from "modeling/agent-model.json".
struct AgentModelParams {
    using Parameter = tesmera_lib::utils::patterns::Parameter<boost::property_tree::ptree, std::string>;

    // Off: the camera transform takes the torso's attitude from the leg
    // kinematics alone, exact while the support sole lies flat. On: the
    // torso observer runs every cycle and its roll and pitch replace the
    // kinematic ones.
    bool useTorsoObserverAttitude = false;

    // Reads the leaf's keys; absent keys keep their value. A value other
    // than true/false (or 1/0) raises InvalidConfigurationValue.
    void read(Parameter &leaf);
};

} // namespace modeling

#endif
