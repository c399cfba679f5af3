#include "modeling/WorldModel.h"

#include "modeling/AgentModel.h"
#include "perception/AgentPerception.h"
#include "perception/VisibleObject.h"
#include "representations/PlayMode.h"

namespace modeling {

using representations::GoalPostType;
using representations::PlaySide;
using tesmera_lib::math::Pose3D;
using tesmera_lib::math::Vector3;

WorldModel::WorldModel(const std::string &teamName)
    : selfModel(fieldDescription), ourTeamName(teamName), playMode(representations::RelativePlayMode::NONE) {}

void WorldModel::update(perception::AgentPerception &perception, const AgentModel &agentModel,
                        const tesmera_lib::math::Pose2D &) {
    agentNumber = agentModel.getAgentNumber();
    isFallen = agentModel.hasFallen();
    time = perception.getGlobalTime();
    playMode = representations::GameState::toRelativePlayMode(gameState.getPlayMode(), ourPlaySide);

    gameState = perception.getGameState();
    const int side = perception.getPlaySide();
    ourPlaySide = side == PlaySide::LEFT || side == PlaySide::RIGHT ? static_cast<PlaySide::PLAY_SIDE>(side)
                                                                    : PlaySide::UNKNOWN;
    theirPlaySide = PlaySide::opposite(ourPlaySide);
    fieldDescription.update(ourPlaySide);

    visibleObjectsCounter = 0;
    Pose3D cameraToRoot = agentModel.getFromCameraToRootTransform();
    for (auto &object : perception.getVisibleObjects()) {
        object->transformPosition(cameraToRoot);
        switch (object->getVisibleObjectType()) {
        case perception::VisibleObjectType::BALL:
        case perception::VisibleObjectType::FLAG:
        case perception::VisibleObjectType::GOAL_POST:
        case perception::VisibleObjectType::LINE:
            ++visibleObjectsCounter;
            break;
        default:
            break;
        }
    }
}

Vector3<double> WorldModel::getOwnGoalPosition() const {
    const bool left = fieldDescription.getPlaySide() == PlaySide::LEFT;
    return (fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G1L : GoalPostType::G1R) +
            fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G2L : GoalPostType::G2R)) *
           0.5;
}

Vector3<double> WorldModel::getTheirGoalPosition() const {
    const bool left = fieldDescription.getPlaySide() == PlaySide::LEFT;
    return (fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G1R : GoalPostType::G1L) +
            fieldDescription.getGoalPostKnownPosition(left ? GoalPostType::G2R : GoalPostType::G2L)) *
           0.5;
}

} // namespace modeling
