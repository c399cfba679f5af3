#ifndef MODELING_MODELING_H
#define MODELING_MODELING_H

#include <string>

namespace perception {
class Perception;
}
namespace control {
class Control;
}

namespace modeling {

// The modeling stage: brings the agent's model of itself and of the world up
// to date each cycle, between perception and decision making.
class Modeling {
public:
    Modeling(int agentNumber, const std::string &teamName);
    virtual ~Modeling() = default;

    void model(perception::Perception &perception, control::Control &control);

    int getAgentNumber() const;
    const std::string &getTeamName() const;

private:
    int agentNumber;
    std::string teamName;
};

} // namespace modeling

#endif
