#ifndef MODELING_WORLDMODEL_H
#define MODELING_WORLDMODEL_H

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "modeling/BallModel.h"
#include "modeling/ClosestToBallVotes.h"
#include "modeling/SetPieceTaker.h"
#include "modeling/FieldDescription.h"
#include "modeling/OtherPlayerModel.h"
#include "modeling/PositioningModel.h"
#include "modeling/SelfModel.h"
#include "representations/Ball.h"
#include "representations/GameState.h"
#include "representations/HearData.h"
#include "representations/OtherPlayer.h"
#include "representations/PlaySide.h"
#include "representations/Self.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"
#include "tesmera_lib/math/Vector3.h"

namespace perception {
class AgentPerception;
class VisibleBall;
class VisibleFlag;
class VisibleGoalPost;
class VisibleLine;
class VisiblePlayer;
} // namespace perception

namespace modeling {

class AgentModel;

// The agent's picture of the match, rebuilt once a cycle after the agent
// model: the field seen from our side, our own pose, the ball, the other
// players, the game state and the play mode from our team's view. Positions
// are in the field frame (our goal at x = -15), in metres and radians.
//
// The records and lists it hands out belong to it and stay valid until the
// next update.
class WorldModel {
public:
    static constexpr int TEAM_SIZE = 11;
    // A player unseen for more cycles than this shows what teammates last
    // reported of it, when they reported anything.
    static constexpr int UNSEEN_CYCLES_BEFORE_HEARD = 50;
    // Heard positions and closest-to-ball votes older than this (s) are no
    // longer relevant.
    static constexpr double HEARD_DATA_MAX_AGE = 2.0;
    // The closest-to-ball agreement is renewed once every this many updates,
    // as often as each player speaks.
    static constexpr int SYNC_PERIOD = 22;
    // Added to the held-off set-piece taker's distance to the ball (m), as
    // much as the goalkeeper's: another player goes for the ball.
    static constexpr double TAKER_PENALTY = 1000.0;
    // m: a player that came this near the ball during our set piece took its
    // kick (the kick pose puts the ball 0.10-0.14 m ahead).
    static constexpr double KICKER_BALL_DISTANCE = 0.4;

    using DistanceList = std::vector<std::pair<double, const representations::OtherPlayer *>>;

    explicit WorldModel(const std::string &teamName);
    virtual ~WorldModel() = default;
    WorldModel(const WorldModel &) = delete;
    WorldModel &operator=(const WorldModel &) = delete;

    // Moves this cycle's visible objects into the root frame, in place;
    // localises with them and the walk's odometry; tracks the ball and the
    // players; rebuilds the lists.
    void update(perception::AgentPerception &perception, const AgentModel &agentModel,
                const tesmera_lib::math::Pose2D &walkOdometry);

    representations::Self &getSelf() { return selfModel.getObject(); }
    const representations::Self &getSelf() const { return selfModel.getObject(); }
    SelfModel &getSelfModel() { return selfModel; }
    const FieldDescription &getFieldDescription() const { return fieldDescription; }
    // The ball: relevant while tracked (or lately reported by a teammate);
    // when lost it keeps its last known position.
    const representations::Ball &getBall() const { return ballModel.getObject(); }
    // Midpoints of the two posts of each goal: (-15, 0, 0.8) and (15, 0, 0.8).
    tesmera_lib::math::Vector3<double> getOwnGoalPosition() const;
    tesmera_lib::math::Vector3<double> getTheirGoalPosition() const;
    representations::PlaySide::PLAY_SIDE getOurPlaySide() const { return ourPlaySide; }
    representations::PlaySide::PLAY_SIDE getTheirPlaySide() const { return theirPlaySide; }
    // Our team's view of the play mode (RelativePlayMode). It is read from
    // the game state of the previous update, so it trails the server by one
    // cycle; NONE before the first update.
    int getPlayMode() const { return playMode; }
    // s since the play mode began, on the global time (as this model saw it:
    // from the update that first read it).
    double getPlayModeTime() const { return time - playModeSince; }
    const representations::GameState &getGameState() const { return gameState; }
    const std::string &getOurTeamName() const { return ourTeamName; }
    // Balls, flags, goal posts and lines seen in the last update.
    int getVisibleObjectsCounter() const { return visibleObjectsCounter; }
    // The players in view this cycle, in the root frame; they live until
    // the next perception.
    const std::vector<const perception::VisiblePlayer *> &getVisiblePlayers() const { return visiblePlayers; }
    double getTime() const { return time; }
    int getAgentNumber() const { return agentNumber; }
    bool isAgentFallen() const { return isFallen; }

    // The relevant teammates (the agent itself left out) and opponents, by
    // uniform number.
    const std::vector<const representations::OtherPlayer *> &getTeammates() const { return teammates; }
    const std::vector<const representations::OtherPlayer *> &getOpponents() const { return opponents; }
    // The i-th relevant opponent, counted from 1; the placeholder (far off
    // the field, not relevant) when there is none.
    const representations::OtherPlayer &getOpponent(int i) const;
    // (distance in metres, player) sorted by distance, nearest first; ties
    // keep the order of the uniform numbers. From the ball the agent itself
    // is included, and each distance carries the closest-to-ball penalty
    // (ClosestToBallHeuristic) once there are two entries or more.
    const DistanceList &getTeammatesFromBall() const { return teammatesFromBall; }
    const DistanceList &getTeammatesFromSelf() const { return teammatesFromSelf; }
    const DistanceList &getOpponentsFromSelf() const { return opponentsFromSelf; }
    const DistanceList &getOpponentsFromBall() const { return opponentsFromBall; }
    const DistanceList &getOpponentsFromOurGoal() const { return opponentsFromOurGoal; }
    // The first of each list, or the placeholder when it is empty.
    const representations::OtherPlayer &getOpponentClosestFromBall() const;
    const representations::OtherPlayer &getOpponentClosestFromSelf() const;
    const representations::OtherPlayer &getTeammateClosestFromBall() const;
    double getDistanceSelfToBall() const { return distanceSelfToBall; }

    // Who goes for the ball. The team agrees on the player most fresh votes
    // name, renewed every SYNC_PERIOD updates; until the first agreement, and
    // whenever no teammate's vote is fresh, each player goes by its own
    // ranking (selfIsClosestToBallPerceived), as it does while the agreed
    // player is the held-off set-piece taker. Without relevant teammates the
    // agent is closest.
    bool selfIsClosestToBall() const;
    bool teammateIsClosestToBall() const { return !selfIsClosestToBall(); }
    // Not closest, and the second entry of getTeammatesFromBall() (penalty
    // included) is no nearer than our own raw distance to the ball.
    bool selfIsSecondClosestToBall() const;
    // The agent's own ranking, which it broadcasts as its vote: no teammate
    // ranks before it in getTeammatesFromBall().
    bool selfIsClosestToBallPerceived() const;
    // The agreed player, 0 while none is agreed.
    int getClosestAgent() const { return closestAgent; }
    // Penalty (m) added to the distance to the tracked ball of player
    // `uniformNumber`: ClosestToBallHeuristic's, and TAKER_PENALTY more for
    // the set piece's taker while it is held off.
    double closestToBallHeuristic(int uniformNumber, bool isGoalie, bool isFallen, double distance,
                                  const tesmera_lib::math::Vector2<double> &position) const;
    // Our last set piece's kick taker while it must keep off the ball.
    const SetPieceTaker &getSetPieceTaker() const { return setPieceTaker; }

    // Role vectors: entry i is the formation slot of player i + 1.
    std::vector<int> getMyRoleAssignmentVector() const { return positioningModel.getMyRoleAssignmentVector(); }
    void updateMyRoleAssignmentVector(const std::vector<int> &roles) {
        positioningModel.setMyRoleAssignmentVector(roles);
    }
    std::vector<int> getSynchronizedRoleAssignmentVector() const {
        return positioningModel.getSynchronizedRoleAssignmentVector();
    }
    std::vector<std::vector<int>> getTeammatesRoleAssignmentVector() const {
        return positioningModel.getTeammatesRoleAssignmentVector();
    }
    // The team's vote, which decision making holds over the proposals.
    void updateSynchronizedRoleAssignmentVector(const std::vector<int> &roles) {
        positioningModel.setSynchronizedRoleAssignmentVector(roles);
    }
    const PositioningModel &getPositioningModel() const { return positioningModel; }

    // Takes a team message as update() takes the perception's: decodes it
    // with our team's name (a decoded one decodes to the same; one that does
    // not decode keeps the fields it has), then keeps the sender's
    // closest-to-ball vote and its role proposal.
    void hear(const representations::HearData &message);

    // The goalkeeper reports opponents in turn: 1, 5, 9, 2, 6, 10, 3, 7, 11,
    // 4, 8, then 1 again.
    int getOpponentToTalk() const { return opponentToTalk; }
    void newOpponentToTalk();

    // Sorts (distance, player) pairs by distance; equal distances keep their
    // order.
    static void sortByDistance(DistanceList &list);

    // Stage a scene without a server, for tools and tests: the given record
    // takes the place of what is tracked (a player by its uniform number,
    // std::invalid_argument for another number) and the lists are rebuilt
    // around the own pose. The next update tracks on from there.
    void stageBall(const representations::Ball &ball);
    void stagePlayer(const representations::OtherPlayer &player, bool teammate);
    // Our team's view of the play mode (RelativePlayMode), until the next
    // update reads the game state again.
    void stagePlayMode(int relativePlayMode) {
        if (relativePlayMode != playMode) {
            playModeSince = time;
        }
        playMode = relativePlayMode;
    }
    // s, the global time, until the next update.
    void stageTime(double globalTime) { time = globalTime; }

private:
    void updateSeenObjects(perception::AgentPerception &perception, const AgentModel &agentModel);
    void updateBall(const tesmera_lib::math::Pose2D &previousSelfPose);
    void updatePlayers(const tesmera_lib::math::Pose2D &walkOdometry);
    void updateLists();
    // Adds the penalties to teammatesFromBall and sorts it.
    void sortTeammatesFromBall();
    // The uniform number of the player nearest the ball by plain distance,
    // the agent included (0: none).
    int nearestToBall() const;
    void updateSetPieceTaker(int previousPlayMode, double previousDistanceSelfToBall);
    // Counts the votes; renews closestAgent every SYNC_PERIOD updates.
    void syncClosestToBall();
    // Midpoint of the posts of the server's left ("L") or right ("R") goal.
    tesmera_lib::math::Vector3<double> goalMidpoint(bool leftGoal) const;

    FieldDescription fieldDescription;
    SelfModel selfModel;
    BallModel ballModel;
    std::array<OtherPlayerModel, TEAM_SIZE> teammateModels;
    std::array<OtherPlayerModel, TEAM_SIZE> opponentModels;
    // What teammates report of themselves; kept apart from what is seen.
    std::array<OtherPlayerModel, TEAM_SIZE> heardTeammateModels;
    std::array<OtherPlayerModel, TEAM_SIZE> heardOpponentModels;
    PositioningModel positioningModel;
    ClosestToBallVotes closestToBallVotes;
    SetPieceTaker setPieceTaker;
    std::array<int, TEAM_SIZE> teammateUnseenCycles{};
    std::array<int, TEAM_SIZE> opponentUnseenCycles{};
    std::array<bool, TEAM_SIZE> teammateSeen{};
    std::array<bool, TEAM_SIZE> opponentSeen{};

    std::vector<const representations::OtherPlayer *> teammates;
    std::vector<const representations::OtherPlayer *> opponents;
    DistanceList teammatesFromBall;
    DistanceList teammatesFromSelf;
    DistanceList opponentsFromSelf;
    DistanceList opponentsFromBall;
    DistanceList opponentsFromOurGoal;
    // The agent itself among the teammates near the ball.
    representations::OtherPlayer selfEntry;
    // Handed out when a list is empty: far off the field, not relevant.
    representations::OtherPlayer placeholder;

    int agentNumber = 0;
    bool isFallen = false;
    std::string ourTeamName;
    representations::PlaySide::PLAY_SIDE ourPlaySide = representations::PlaySide::UNKNOWN;
    representations::PlaySide::PLAY_SIDE theirPlaySide = representations::PlaySide::UNKNOWN;
    int playMode;
    representations::GameState gameState;
    double time = 0.0;
    // s, the global time of the first update in this play mode.
    double playModeSince = 0.0;
    // s, the game clock: heard messages are dated on it (the hear item's
    // time), so their age is measured on it too. The server's clock runs
    // ahead of it by every stoppage before a kick-off.
    double heardClock = 0.0;
    double distanceSelfToBall = 0.0;
    // m: the nearest this player came to the ball during our current or last
    // kicking set piece.
    double nearestToBallInSetPiece = std::numeric_limits<double>::infinity();
    int opponentToTalk = 1;
    // The agreed player closest to the ball; 0 while none is agreed.
    int closestAgent = 0;
    // Updates since the last agreement, 0 ... SYNC_PERIOD - 1.
    int syncCounter = 0;
    int visibleObjectsCounter = 0;
    // This cycle's seen objects by kind; the storage is kept.
    const perception::VisibleBall *visibleBall = nullptr;
    std::vector<const perception::VisibleFlag *> visibleFlags;
    std::vector<const perception::VisibleGoalPost *> visibleGoalPosts;
    std::vector<const perception::VisibleLine *> visibleLines;
    std::vector<const perception::VisiblePlayer *> visiblePlayers;
};

} // namespace modeling

#endif
