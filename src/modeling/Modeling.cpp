#include "modeling/Modeling.h"

namespace modeling {

Modeling::Modeling(int agentNumber, const std::string &teamName) : agentNumber(agentNumber), teamName(teamName) {}

void Modeling::model(perception::Perception &, control::Control &) {}

int Modeling::getAgentNumber() const {
    return agentNumber;
}

const std::string &Modeling::getTeamName() const {
    return teamName;
}

} // namespace modeling
