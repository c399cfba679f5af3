/*
 * Owns the agent and world models and brings them up to date once a cycle.
 */
#include "modeling/Modeling.h"

#include "control/Control.h"
#include "perception/Perception.h"

namespace modeling {

Modeling::Modeling(int agentNumber, const std::string &teamName, const AgentModelParams &params)
    : agentModel(agentNumber, params), worldModel(teamName) {}

void Modeling::model(perception::Perception &perception, control::Control &control) {
    perception::AgentPerception &agentPerception = perception.getAgentPerception();
    agentModel.update(agentPerception);
    // Stored before the world model update, which reads this same copy.
    walkOdometry = control.getWalkOdometry();
    worldModel.update(agentPerception, agentModel, walkOdometry);
}

} // namespace modeling
