#include "modeling/WorldModel.h"

#include "modeling/AgentModel.h"
#include "perception/AgentPerception.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "perception/VisibleObject.h"
#include "representations/PlayMode.h"

namespace modeling {

using representations::GoalPostType;
using representations::PlaySide;
using tesmera_lib::math::Pose3D;
using tesmera_lib::math::Vector3;

namespace {

// Only objects of the class their type names carry the data the localizer
// reads.
template <typename Seen>
void collect(const perception::VisibleObject *object, std::vector<const Seen *> &seen) {
    if (const auto *typed = dynamic_cast<const Seen *>(object)) {
        seen.push_back(typed);
    }
}

} // namespace

WorldModel::WorldModel(const std::string &teamName)
    : selfModel(fieldDescription), ourTeamName(teamName), playMode(representations::RelativePlayMode::NONE) {}

void WorldModel::update(perception::AgentPerception &perception, const AgentModel &agentModel,
                        const tesmera_lib::math::Pose2D &walkOdometry) {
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
    visibleFlags.clear();
    visibleGoalPosts.clear();
    visibleLines.clear();
    Pose3D cameraToRoot = agentModel.getFromCameraToRootTransform();
    for (auto &object : perception.getVisibleObjects()) {
        object->transformPosition(cameraToRoot);
        switch (object->getVisibleObjectType()) {
        case perception::VisibleObjectType::BALL:
            ++visibleObjectsCounter;
            break;
        case perception::VisibleObjectType::FLAG:
            collect(object.get(), visibleFlags);
            ++visibleObjectsCounter;
            break;
        case perception::VisibleObjectType::GOAL_POST:
            collect(object.get(), visibleGoalPosts);
            ++visibleObjectsCounter;
            break;
        case perception::VisibleObjectType::LINE:
            collect(object.get(), visibleLines);
            ++visibleObjectsCounter;
            break;
        default:
            break;
        }
    }
    selfModel.update(visibleFlags, visibleGoalPosts, visibleLines, walkOdometry, perception.getNaoJoints());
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
