#ifndef UTILS_ROBOVIZ_DRAWVISIBLEOBJECTS_H
#define UTILS_ROBOVIZ_DRAWVISIBLEOBJECTS_H

#include <memory>
#include <string>

#include "utils/roboviz/Roboviz.h"

namespace utils {
namespace roboviz {

// Holds the drawing object while it lives and names each agent's own
// drawing set, so that the players of a team can draw at the same time.
class DrawVisibleObjects {
public:
    DrawVisibleObjects();
    virtual ~DrawVisibleObjects() = default;

    DrawVisibleObjects(const DrawVisibleObjects &) = delete;
    DrawVisibleObjects &operator=(const DrawVisibleObjects &) = delete;

    // "animated" followed by the agent's number: "animated11".
    // TODO(agent model): add the overload taking modeling::AgentModel (its
    // getAgentNumber) once the agent model exists.
    static std::string getAgentString(int agentNumber);

private:
    std::shared_ptr<Roboviz> roboviz;
};

} // namespace roboviz
} // namespace utils

#endif
