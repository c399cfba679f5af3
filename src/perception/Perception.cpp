/*
 * Drives one perception cycle: each message is parsed, turned into perceptors by the shared
 * factory and handed to the agent perception. Skipped frames contribute only their one-time items,
 * and the current message is used in full.
 */
#include "perception/Perception.h"

#include "communication/Communication.h"

namespace perception {

Perception::Perception(const std::string &teamName) : agentPerception(teamName) {}

void Perception::perceive(communication::Communication &communication) {
    for (const std::string &skipped : communication.getSkippedMessages()) {
        perceiveOneTimeItems(skipped);
    }
    // Handled last, so the factory and the agent perception end the call holding the newest
    // message's perceptors.
    perceiveMessage(communication.getCurrentMessage());
}

void Perception::perceiveMessage(const std::string &message) {
    auto tree = parser.parseMessage(message);
    perceptorFactory.update(*tree);
    agentPerception.update(perceptorFactory.getPerceptors());
}

void Perception::perceiveOneTimeItems(const std::string &message) {
    auto tree = parser.parseMessage(message);
    perceptorFactory.update(*tree);
    agentPerception.updateOneTimeItems(perceptorFactory.getPerceptors());
}

AgentPerception &Perception::getAgentPerception() {
    return agentPerception;
}

} // namespace perception
