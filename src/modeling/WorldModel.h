#ifndef MODELING_WORLDMODEL_H
#define MODELING_WORLDMODEL_H

#include <string>
#include <vector>

#include "modeling/FieldDescription.h"
#include "modeling/SelfModel.h"
#include "representations/GameState.h"
#include "representations/PlaySide.h"
#include "representations/Self.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector3.h"

namespace perception {
class AgentPerception;
class VisibleFlag;
class VisibleGoalPost;
class VisibleLine;
} // namespace perception

namespace modeling {

class AgentModel;

// The agent's picture of the match, rebuilt once a cycle after the agent
// model: the field seen from our side, our own pose, the game state and the
// play mode from our team's view. Positions are in the field frame (our goal
// at x = -15).
class WorldModel {
public:
    explicit WorldModel(const std::string &teamName);
    virtual ~WorldModel() = default;
    WorldModel(const WorldModel &) = delete;
    WorldModel &operator=(const WorldModel &) = delete;

    // Moves this cycle's visible objects into the root frame, in place, and
    // localises with them and the walk's odometry.
    void update(perception::AgentPerception &perception, const AgentModel &agentModel,
                const tesmera_lib::math::Pose2D &walkOdometry);

    representations::Self &getSelf() { return selfModel.getObject(); }
    SelfModel &getSelfModel() { return selfModel; }
    const FieldDescription &getFieldDescription() const { return fieldDescription; }
    // Midpoints of the two posts of each goal: (-15, 0, 0.8) and (15, 0, 0.8).
    tesmera_lib::math::Vector3<double> getOwnGoalPosition() const;
    tesmera_lib::math::Vector3<double> getTheirGoalPosition() const;
    representations::PlaySide::PLAY_SIDE getOurPlaySide() const { return ourPlaySide; }
    representations::PlaySide::PLAY_SIDE getTheirPlaySide() const { return theirPlaySide; }
    // Our team's view of the play mode (RelativePlayMode). It is read from
    // the game state of the previous update, so it trails the server by one
    // cycle; NONE before the first update.
    int getPlayMode() const { return playMode; }
    const representations::GameState &getGameState() const { return gameState; }
    const std::string &getOurTeamName() const { return ourTeamName; }
    // Balls, flags, goal posts and lines seen in the last update.
    int getVisibleObjectsCounter() const { return visibleObjectsCounter; }
    double getTime() const { return time; }
    int getAgentNumber() const { return agentNumber; }
    bool isAgentFallen() const { return isFallen; }

private:
    FieldDescription fieldDescription;
    SelfModel selfModel;
    int agentNumber = 0;
    bool isFallen = false;
    std::string ourTeamName;
    representations::PlaySide::PLAY_SIDE ourPlaySide = representations::PlaySide::UNKNOWN;
    representations::PlaySide::PLAY_SIDE theirPlaySide = representations::PlaySide::UNKNOWN;
    int playMode;
    representations::GameState gameState;
    double time = 0.0;
    int visibleObjectsCounter = 0;
    // This cycle's seen landmarks and lines; the storage is kept.
    std::vector<const perception::VisibleFlag *> visibleFlags;
    std::vector<const perception::VisibleGoalPost *> visibleGoalPosts;
    std::vector<const perception::VisibleLine *> visibleLines;
};

} // namespace modeling

#endif
