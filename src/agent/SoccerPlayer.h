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
#include "representations/TesmeraConstants.h"
#include "utils/roboviz/Roboviz.h"

namespace agent {

// One player: owns every stage of the pipeline for the life of the process.
// Construction performs the start-up exchange with the server; play() runs
// one cycle per server message and returns when the server closes the
// connection. Any other failure leaves it as an exception.
class SoccerPlayer {
public:
    // The configuration is read from the folder relative to the working
    // directory, by default ../configuration/core/.
    // Decision making is the team's own unless a tool brings another (the
    // motion lab scripts its movement requests).
    SoccerPlayer(const std::string &serverIP, int serverPort, const std::string &teamName, int agentNumber,
                 const std::string &configurationFolder = representations::TesmeraConstants::CONFIGURATION_FOLDER,
                 std::unique_ptr<decision_making::DecisionMaking> decisionMaking = nullptr);
    virtual ~SoccerPlayer() = default;

    void play();
    // One cycle: waits for the server's next message, perceives, models,
    // decides, controls and answers. False once the server has closed the
    // connection.
    bool runCycle();

    // This cycle's perception, for tools and tests that drive the agent in-process.
    perception::Perception &getPerception();
    // The server message this cycle was perceived from.
    const std::string &getCurrentMessage();
    modeling::Modeling &getModeling();
    control::Control &getControl();
    decision_making::DecisionMaking &getDecisionMaking();

private:
    std::unique_ptr<communication::Communication> communication;
    perception::Perception perception;
    std::unique_ptr<modeling::Modeling> modeling;
    std::unique_ptr<decision_making::DecisionMaking> decisionMaking;
    std::unique_ptr<control::Control> control;
    action::ActionImpl action;
    std::shared_ptr<utils::roboviz::Roboviz> roboviz;
};

} // namespace agent

#endif
