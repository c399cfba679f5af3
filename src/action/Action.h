#ifndef ACTION_ACTION_H
#define ACTION_ACTION_H

#include <string>

#include "representations/RobotType.h"

namespace decision_making {
class DecisionMaking;
}
namespace control {
class Control;
}

namespace action {

// The last stage of the cycle: turns what the other stages decided into the
// text sent to the server.
class Action {
public:
    // Scene file of the heterogeneous humanoid on the server.
    static const std::string NAO_SCENE_STRING;

    virtual ~Action() = default;

    virtual void create(representations::RobotType::ROBOT_TYPE robotType) = 0;
    virtual void init(int uniformNumber, const std::string &teamName) = 0;
    virtual void act(decision_making::DecisionMaking &decisionMaking, control::Control &control) = 0;
    virtual std::string getServerMessage() = 0;
};

} // namespace action

#endif
