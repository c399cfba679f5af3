#ifndef AGENT_SOCCERPLAYER_H
#define AGENT_SOCCERPLAYER_H

#include <memory>
#include <string>

#include "action/ActionImpl.h"
#include "communication/Communication.h"
#include "control/ControlImpl.h"
#include "decision_making/DecisionMakingImpl.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"
#include "representations/RobotType.h"

namespace agent {

// One player: owns every stage of the pipeline for the life of the process.
// Construction performs the start-up exchange with the server; play() runs
// one cycle per server message and returns when the server closes the
// connection. Any other failure leaves it as an exception.
class SoccerPlayer {
public:
    SoccerPlayer(const std::string &serverIP, int serverPort, const std::string &teamName, int agentNumber);
    virtual ~SoccerPlayer() = default;

    void play();

    // This cycle's perception, for tools and tests that drive the agent in-process.
    perception::Perception &getPerception();

    static representations::RobotType::ROBOT_TYPE robotTypeFor(int agentNumber);

private:
    std::unique_ptr<communication::Communication> communication;
    perception::Perception perception;
    std::unique_ptr<modeling::Modeling> modeling;
    decision_making::DecisionMakingImpl decisionMaking;
    std::unique_ptr<control::Control> control;
    action::ActionImpl action;
};

} // namespace agent

#endif
