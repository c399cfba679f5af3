#include "agent/SoccerPlayer.h"

#include <stdexcept>

#include "communication/ServerSocketImpl.h"
#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/kick_behavior/KickManager.h"
#include "decision_making/positioning/DelaunayFormationFactory.h"
#include "representations/RepresentationsLoader.h"
#include "representations/TesmeraConstants.h"
#include "utils/configure_tree/ParameterTreeCreator.h"

namespace agent {

using representations::RobotType;

SoccerPlayer::SoccerPlayer(const std::string &serverIP, int serverPort, const std::string &teamName,
                           int agentNumber, const std::string &configurationFolder,
                           std::unique_ptr<decision_making::DecisionMaking> decisionMaking)
    : perception(teamName), decisionMaking(std::move(decisionMaking)) {
    RobotType::ROBOT_TYPE robotType = RobotType::ofPlayer(agentNumber);
    // The socket layer takes dotted IPv4 addresses only.
    std::string host = serverIP == "localhost" ? "127.0.0.1" : serverIP;

    auto socket = std::make_unique<communication::ServerSocketImpl>(host, serverPort);

    // Every configuration file is read, and refused if faulty, before the
    // server ever sees this player.
    auto root = utils::configure_tree::ParameterTreeCreator(configurationFolder, robotType).getRoot();
    representations::RepresentationsLoader::setParameter(root->getChild("representations"));
    communication = std::make_unique<communication::Communication>(std::move(socket));
    auto controlImpl = std::make_unique<control::ControlImpl>(robotType);
    controlImpl->setParameter(root->getChild("control"));
    // A motion the agent may ask for by name must exist before the first
    // fall or kick needs it.
    const std::string keyframeFolder =
        configurationFolder + (!configurationFolder.empty() && configurationFolder.back() == '/' ? "" : "/") +
        "control/keyframe/";
    const auto &pageManager = controlImpl->getKeyframePlayer().getPageManager();
    pageManager.checkAllKeyframeTypesDefined(keyframeFolder);
    pageManager.checkRequiredPages(decision_making::behavior::kick_behavior::KickManager().getKeyframeNames(),
                                   keyframeFolder);
    control = std::move(controlImpl);
    modeling::AgentModelParams agentModelParams;
    agentModelParams.read(root->getChild("modeling").getChild("agentModel"));
    modeling = std::make_unique<modeling::Modeling>(agentNumber, teamName, agentModelParams);
    // The roles read the formations when the first cycle builds them; a
    // faulty formation file should stop the player here instead.
    decision_making::positioning::DelaunayFormationFactory formationCheck(
        representations::TesmeraConstants::FORMATION_FOLDER);
    // So should a faulty head-control table; the roles share the one read here.
    decision_making::behavior::active_vision::ActiveVisionFileParser::shared(
        decision_making::behavior::ActiveVision::ACTIVE_VISION_FILE_PATH);

    if (communication->establishConnection()) {
        throw std::runtime_error("cannot connect to the server at " + host + ":" + std::to_string(serverPort) + ": " +
                                 communication->getServerSocket().getLastError());
    }

    action.create(robotType);
    communication->sendMessage(action.getServerMessage());

    communication->receiveMessage();
    perception.perceive(*communication);

    if (!this->decisionMaking) {
        this->decisionMaking = std::make_unique<decision_making::DecisionMakingImpl>();
    }

    action.init(agentNumber, teamName);
    communication->sendMessage(action.getServerMessage());

    roboviz = utils::roboviz::Roboviz::getInstance();
}

perception::Perception &SoccerPlayer::getPerception() {
    return perception;
}

const std::string &SoccerPlayer::getCurrentMessage() {
    return communication->getCurrentMessage();
}

modeling::Modeling &SoccerPlayer::getModeling() {
    return *modeling;
}

control::Control &SoccerPlayer::getControl() {
    return *control;
}

decision_making::DecisionMaking &SoccerPlayer::getDecisionMaking() {
    return *decisionMaking;
}

void SoccerPlayer::play() {
    while (runCycle()) {
    }
}

bool SoccerPlayer::runCycle() {
    if (communication->connectionClosed()) {
        return false;
    }
    try {
        communication->receiveMessage();
    } catch (const communication::ConnectionEndedError &) {
        // The server closing the connection is how every match ends.
        return false;
    }
    perception.perceive(*communication);
    modeling->model(perception, *control);
    decisionMaking->decide(*modeling);
    control->control(perception, *decisionMaking);
    action.act(*decisionMaking, *control);
    communication->sendMessage(action.getServerMessage());
    return true;
}

} // namespace agent
