/*
 * Builds each outgoing server message by clearing the effector factory and adding the commands for
 * the current phase: create, init or one play cycle. The rendered text is stored until
 * getServerMessage reads it.
 */
#include "action/ActionImpl.h"

#include "control/Control.h"
#include "decision_making/DecisionMaking.h"

namespace action {

void ActionImpl::create(representations::RobotType::ROBOT_TYPE robotType) {
    // Without the clear, commands from the previous call would be sent again.
    effectorFactory.clear();
    effectorFactory.addCreateEffector(NAO_SCENE_STRING, robotType);
    serverMessage = effectorFactory.toString();
}

void ActionImpl::init(int uniformNumber, const std::string &teamName) {
    effectorFactory.clear();
    effectorFactory.addInitEffector(uniformNumber, teamName);
    serverMessage = effectorFactory.toString();
}

void ActionImpl::act(decision_making::DecisionMaking &decisionMaking, control::Control &control) {
    effectorFactory.clear();
    if (auto sayMessage = decisionMaking.getSayMessage()) {
        effectorFactory.addSayEffector(*sayMessage);
    }
    // Say and beam are added only when decision making returns one; joint commands are added every
    // cycle.
    if (auto beamRequest = decisionMaking.getBeamRequest()) {
        effectorFactory.addBeamEffector(*beamRequest);
    }
    effectorFactory.addJointsEffectors(control.getJointsCommands());
    serverMessage = effectorFactory.toString();
}

std::string ActionImpl::getServerMessage() {
    return serverMessage;
}

} // namespace action
