#ifndef PERCEPTION_PERCEPTION_H
#define PERCEPTION_PERCEPTION_H

#include <string>

#include "perception/AgentPerception.h"
#include "perception/PerceptorFactory.h"
#include "utils/parser/Parser.h"

namespace communication {
class Communication;
}

namespace perception {

// The perception front end: turns the current server message into this
// cycle's perception.
class Perception {
public:
    explicit Perception(const std::string &teamName);
    virtual ~Perception() = default;

    // Perceives the newest message. Frames skipped to reach it still hand
    // over what the server sends only once (uniform number and side) and the
    // team messages heard in them.
    void perceive(communication::Communication &communication);
    void perceiveMessage(const std::string &message);
    void perceiveOneTimeItems(const std::string &message);

    AgentPerception &getAgentPerception();

private:
    utils::parser::Parser parser;
    AgentPerception agentPerception;
    PerceptorFactory perceptorFactory;
};

} // namespace perception

#endif
