/*
 * Takes the process-wide drawing object at construction and builds each agent's drawing-set name
 * from its number.
 */
#include "utils/roboviz/DrawVisibleObjects.h"

namespace utils {
namespace roboviz {

DrawVisibleObjects::DrawVisibleObjects() : roboviz(Roboviz::getInstance()) {}

std::string DrawVisibleObjects::getAgentString(int agentNumber) {
    return "animated" + std::to_string(agentNumber);
}

} // namespace roboviz
} // namespace utils
