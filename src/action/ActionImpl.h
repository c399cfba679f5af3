#ifndef ACTION_ACTIONIMPL_H
#define ACTION_ACTIONIMPL_H

#include <string>

#include "action/Action.h"
#include "action/EffectorFactory.h"

namespace action {

// Every call rebuilds the message from scratch; the last one built is kept
// until the next call.
class ActionImpl : public Action {
public:
    void create(representations::RobotType::ROBOT_TYPE robotType) override;
    void init(int uniformNumber, const std::string &teamName) override;
    // Say, then beam, then the 22 joint commands.
    void act(decision_making::DecisionMaking &decisionMaking, control::Control &control) override;
    std::string getServerMessage() override;

private:
    EffectorFactory effectorFactory;
    std::string serverMessage;
};

} // namespace action

#endif
