/*
 * Builds the agent's view of the game once per cycle. update splits the seen objects into
 * root-frame lists and localises the agent. It then moves the ball and decodes the heard message
 * into votes, reports and role proposals. Players are tracked from sight, or from teammates'
 * reports once long unseen. Next it feeds the set-piece taker, rebuilds the distance-sorted lists
 * and agrees on who is closest to the ball. The ball needs the new own pose, and the lists need
 * the players and the held-off taker. hear takes extra messages between updates; stageBall and
 * stagePlayer inject state and rebuild the lists.
 */
#include "modeling/WorldModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "modeling/AgentModel.h"
#include "modeling/ClosestToBallHeuristic.h"
#include "modeling/TeammateReport.h"
#include "perception/AgentPerception.h"
#include "perception/VisibleBall.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "perception/VisibleObject.h"
#include "perception/VisiblePlayer.h"
#include "representations/PlayMode.h"

namespace modeling {

using representations::GoalPostType;
using representations::OtherPlayer;
using representations::PlaySide;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Pose3D;
using tesmera_lib::math::Vector3;

namespace {

// Only objects of the class their type names carry the data the models read.
template <typename Seen>
void collect(const perception::VisibleObject *object, std::vector<const Seen *> &seen) {
    // dynamic_cast yields null for an object of another class, so such an object is dropped rather
    // than stored.
    if (const auto *typed = dynamic_cast<const Seen *>(object)) {
        seen.push_back(typed);
    }
}

// Distance in the x-y plane; the pose's heading plays no part.
double planarDistance(const Pose2D &a, double x, double y) {
    return std::hypot(a.translationX - x, a.translationY - y);
}

bool isUniformNumber(int number) {
    // Valid numbers index every per-player array at number - 1.
    return number >= 1 && number <= WorldModel::TEAM_SIZE;
}

} // namespace

// placeholder, at (100, 100), is what the player getters return when no tracked player fits the
// request.
WorldModel::WorldModel(const std::string &teamName)
    : selfModel(fieldDescription), placeholder(Pose2D(0.0, 100.0, 100.0), Pose2D()), ourTeamName(teamName),
      playMode(representations::RelativePlayMode::NONE) {
    for (int i = 0; i < TEAM_SIZE; ++i) {
        teammateModels[static_cast<std::size_t>(i)] = OtherPlayerModel(i + 1);
        opponentModels[static_cast<std::size_t>(i)] = OtherPlayerModel(i + 1);
        heardTeammateModels[static_cast<std::size_t>(i)] = OtherPlayerModel(i + 1);
        heardOpponentModels[static_cast<std::size_t>(i)] = OtherPlayerModel(i + 1);
    }
    // Each list holds at most TEAM_SIZE entries per cycle (the agent and ten teammates at most),
    // so one reserve covers every rebuild.
    for (auto *list : {&teammatesFromBall, &teammatesFromSelf, &opponentsFromSelf, &opponentsFromBall,
                       &opponentsFromOurGoal}) {
        list->reserve(TEAM_SIZE);
    }
    teammates.reserve(TEAM_SIZE);
    opponents.reserve(TEAM_SIZE);
}

void WorldModel::update(perception::AgentPerception &perception, const AgentModel &agentModel,
                        const Pose2D &walkOdometry) {
    agentNumber = agentModel.getAgentNumber();
    isFallen = agentModel.hasFallen();
    time = perception.getGlobalTime();
    heardClock = perception.getGameState().getGameTime();
    // The previous mode feeds the change stamp below, the corner-kick placement and the set-piece
    // taker.
    const int previousPlayMode = playMode;
    playMode = representations::GameState::toRelativePlayMode(gameState.getPlayMode(), ourPlaySide);
    if (playMode != previousPlayMode) {
        playModeSince = time;
    }

    gameState = perception.getGameState();
    const int side = perception.getPlaySide();
    // Any side value other than left or right becomes UNKNOWN, and the opposite side is derived
    // from that.
    ourPlaySide = side == PlaySide::LEFT || side == PlaySide::RIGHT ? static_cast<PlaySide::PLAY_SIDE>(side)
                                                                    : PlaySide::UNKNOWN;
    theirPlaySide = PlaySide::opposite(ourPlaySide);
    fieldDescription.update(ourPlaySide);

    updateSeenObjects(perception, agentModel);
    // The pose before localisation lets updateBall move the ball by this cycle's change of pose.
    // The old ball distance is kept for the set-piece taker, which needs the last update's value.
    const Pose2D previousSelfPose = selfModel.getObject().getPosition();
    const double previousDistanceSelfToBall = distanceSelfToBall;
    selfModel.update(visibleFlags, visibleGoalPosts, visibleLines, walkOdometry, perception.getNaoJoints());
    updateBall(previousSelfPose);

    // Decoded before anything reads it. A message of another team, or one
    // that does not fit its layout, keeps uniform number 0: no vote, no
    // proposal, no report is taken from it.
    representations::HearData hearData = perception.getHearData();
    // hearData is a local copy, so decoding leaves the perception's message untouched.
    if (!hearData.getMessage().empty()) {
        hearData.decode(ourTeamName);
    }
    closestToBallVotes.record(hearData, ourTeamName);
    const TeammateReport report = TeammateReport::of(hearData);
    if (report.isBelievable()) {
        // For example, a believable report from player 4 updates heardTeammateModels[3];
        // isBelievable bounds the index to 0 ... 10.
        heardTeammateModels[static_cast<std::size_t>(report.uniformNumber - 1)].update(report);
    }
    if (report.isBelievable() && report.uniformNumber == 1) {
        // The goalkeeper's view of the opponents, four at a time.
        for (const OtherPlayer &opponent : hearData.getOpponentPositions()) {
            // Ids outside 1 ... 11 are skipped; they would index past the array.
            if (isUniformNumber(opponent.getId())) {
                heardOpponentModels[static_cast<std::size_t>(opponent.getId() - 1)].update(opponent);
            }
        }
    }
    // Every heard model drops reports older than HEARD_DATA_MAX_AGE by the game clock each cycle,
    // whether or not a message arrived.
    for (auto *models : {&heardTeammateModels, &heardOpponentModels}) {
        for (OtherPlayerModel &model : *models) {
            model.expireHeard(heardClock, HEARD_DATA_MAX_AGE);
        }
    }
    const bool cornerKick = playMode == representations::RelativePlayMode::OWN_CORNER_KICK ||
                            playMode == representations::RelativePlayMode::OPPONENT_CORNER_KICK;
    // Runs only in the cycle the corner kick begins. goalLine is +1 for our corner and -1 for
    // theirs, and the ball's last y picks the side.
    if (cornerKick && playMode != previousPlayMode) {
        // The taker must be sent to the spot now: the ball left the field
        // up to 5 m from it, where the players last saw it.
        const double side = ballModel.getObject().getPosition().translationY;
        const double goalLine = playMode == representations::RelativePlayMode::OWN_CORNER_KICK ? 1.0 : -1.0;
        ballModel.place(heardClock, FieldDescription::cornerKickSpot(goalLine, side));
    }
    ballModel.expireHeard(heardClock, HEARD_DATA_MAX_AGE);

    // The taker is updated after the players because it reads the held-off teammate's tracked
    // pose. The lists come after the taker because sortTeammatesFromBall penalises the held-off
    // taker.
    updatePlayers(walkOdometry);
    updateSetPieceTaker(previousPlayMode, previousDistanceSelfToBall);
    updateLists();
    syncClosestToBall();
    positioningModel.update(hearData, ourTeamName);
}

// Only the votes and role proposals take such a message; the ball and player models do not. Unlike
// update, it decodes even an empty message.
void WorldModel::hear(const representations::HearData &message) {
    representations::HearData decoded = message;
    decoded.decode(ourTeamName);
    closestToBallVotes.record(decoded, ourTeamName);
    positioningModel.update(decoded, ourTeamName);
}

void WorldModel::updateSeenObjects(perception::AgentPerception &perception, const AgentModel &agentModel) {
    // The lists hold raw pointers into the perception's objects, so they are rebuilt from empty
    // each cycle.
    visibleObjectsCounter = 0;
    visibleBall = nullptr;
    visibleFlags.clear();
    visibleGoalPosts.clear();
    visibleLines.clear();
    visiblePlayers.clear();
    Pose3D cameraToRoot = agentModel.getFromCameraToRootTransform();
    for (auto &object : perception.getVisibleObjects()) {
        // Each object is moved into the root frame in place before localisation and tracking read
        // it.
        object->transformPosition(cameraToRoot);
        switch (object->getVisibleObjectType()) {
        case perception::VisibleObjectType::BALL:
            // If more than one ball is reported, the last one wins.
            visibleBall = dynamic_cast<const perception::VisibleBall *>(object.get());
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
        case perception::VisibleObjectType::PLAYER:
            // Players are collected but, unlike the other types, not counted in
            // visibleObjectsCounter.
            collect(object.get(), visiblePlayers);
            break;
        default:
            break;
        }
    }
}

void WorldModel::updateBall(const Pose2D &previousSelfPose) {
    // The ball is carried along by the change of the own pose estimate,
    // expressed in the robot's previous frame.
    const Pose2D &selfPose = selfModel.getObject().getPosition();
    // The field-frame displacement is rotated into the previous robot frame. For example, psi =
    // pi/2 with dx = 0 and dy = 1 gives c = 0 and s = 1, so the step is (1, 0): one metre straight
    // ahead.
    const double c = std::cos(previousSelfPose.psi);
    const double s = std::sin(previousSelfPose.psi);
    const double dx = selfPose.translationX - previousSelfPose.translationX;
    const double dy = selfPose.translationY - previousSelfPose.translationY;
    const Pose2D step(tesmera_lib::math::MathUtils::normalizeAngle(selfPose.psi - previousSelfPose.psi),
                      c * dx + s * dy, -s * dx + c * dy);
    ballModel.update(time, visibleBall, step, selfPose);
    const auto &ball = ballModel.getObject().getPosition();
    // Refreshed after the ball moves; the ranking and the set-piece taker use this value.
    distanceSelfToBall = planarDistance(selfPose, ball.translationX, ball.translationY);
}

void WorldModel::updatePlayers(const Pose2D &walkOdometry) {
    const Pose2D &selfPose = selfModel.getObject().getPosition();
    teammateSeen.fill(false);
    opponentSeen.fill(false);
    if (isUniformNumber(agentNumber)) {
        // The own slot counts as seen, so the agent's own teammate model is never driven by
        // prediction or reports.
        teammateSeen[static_cast<std::size_t>(agentNumber - 1)] = true;
    }
    for (const perception::VisiblePlayer *player : visiblePlayers) {
        const int id = player->getId();
        if (!isUniformNumber(id)) {
            continue;
        }
        const auto index = static_cast<std::size_t>(id - 1);
        const bool teammate = player->getTeamName() == ourTeamName;
        // The agent seeing a player of its own team with its own number is ignored.
        if (teammate && id == agentNumber) {
            continue;
        }
        (teammate ? teammateSeen : opponentSeen)[index] = true;
        (teammate ? teammateModels : opponentModels)[index].update(time, player, walkOdometry, selfPose);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(TEAM_SIZE); ++i) {
        struct Side {
            bool seen;
            int &unseenCycles;
            OtherPlayerModel &model;
            const OtherPlayerModel &heard;
        };
        // Side holds references, so the counter and model updates write through to the arrays.
        for (Side side : {Side{teammateSeen[i], teammateUnseenCycles[i], teammateModels[i], heardTeammateModels[i]},
                          Side{opponentSeen[i], opponentUnseenCycles[i], opponentModels[i], heardOpponentModels[i]}}) {
            // The counter resets to 0 on a sighting and grows by one each unseen cycle. A relevant
            // heard report replaces prediction only after it passes UNSEEN_CYCLES_BEFORE_HEARD.
            side.unseenCycles = side.seen ? 0 : side.unseenCycles + 1;
            if (side.seen) {
                continue;
            }
            // Long unseen: what a teammate reported lately, if anything;
            // otherwise the tracker goes on predicting until it gives up.
            if (side.unseenCycles > UNSEEN_CYCLES_BEFORE_HEARD && side.heard.getObject().isRelevant()) {
                side.model.update(side.heard.getObject());
            } else {
                side.model.update(time, nullptr, walkOdometry, selfPose);
            }
        }
    }
}

void WorldModel::updateLists() {
    // The lists point into the model arrays and selfEntry, so they are rebuilt from empty on every
    // call.
    teammates.clear();
    opponents.clear();
    for (DistanceList *list : {&teammatesFromBall, &teammatesFromSelf, &opponentsFromSelf, &opponentsFromBall,
                               &opponentsFromOurGoal}) {
        list->clear();
    }
    const Pose2D &selfPose = selfModel.getObject().getPosition();
    const Pose2D &ball = ballModel.getObject().getPosition();
    const Vector3<double> ownGoal = getOwnGoalPosition();
    for (int n = 1; n <= TEAM_SIZE; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        if (n == agentNumber) {
            // The agent appears only in teammatesFromBall, through selfEntry with its raw ball
            // distance. If agentNumber is outside 1 ... 11, it appears in no list.
            selfEntry = OtherPlayer();
            selfEntry.setId(n);
            selfEntry.setPosition(selfPose);
            selfEntry.setIsFallen(isFallen);
            teammatesFromBall.emplace_back(distanceSelfToBall, &selfEntry);
        } else if (const OtherPlayer &mate = teammateModels[index].getObject(); mate.isRelevant()) {
            const Pose2D position = mate.getPosition();
            teammates.push_back(&mate);
            teammatesFromBall.emplace_back(planarDistance(position, ball.translationX, ball.translationY), &mate);
            teammatesFromSelf.emplace_back(planarDistance(position, selfPose.translationX, selfPose.translationY),
                                           &mate);
        }
        const OtherPlayer &opponent = opponentModels[index].getObject();
        if (opponent.isRelevant()) {
            const Pose2D position = opponent.getPosition();
            opponents.push_back(&opponent);
            opponentsFromOurGoal.emplace_back(planarDistance(position, ownGoal.x, ownGoal.y), &opponent);
            opponentsFromBall.emplace_back(planarDistance(position, ball.translationX, ball.translationY), &opponent);
            opponentsFromSelf.emplace_back(planarDistance(position, selfPose.translationX, selfPose.translationY),
                                           &opponent);
        }
    }
    // teammatesFromBall is sorted separately because its distances first get the closest-to-ball
    // penalty.
    for (DistanceList *list : {&teammatesFromSelf, &opponentsFromSelf, &opponentsFromBall, &opponentsFromOurGoal}) {
        sortByDistance(*list);
    }
    sortTeammatesFromBall();
}

double WorldModel::closestToBallHeuristic(int uniformNumber, bool isGoalie, bool isFallen, double distance,
                                          const tesmera_lib::math::Vector2<double> &position) const {
    const Pose2D &ball = ballModel.getObject().getPosition();
    // The result is added to a player's distance to the ball. The held-off taker gets
    // TAKER_PENALTY on top, so it ranks behind the others.
    const double penalty = ClosestToBallHeuristic::penalty(
        isGoalie, isFallen, distance, position,
        tesmera_lib::math::Vector2<double>(ball.translationX, ball.translationY));
    return setPieceTaker.isHeldOff(uniformNumber) ? penalty + TAKER_PENALTY : penalty;
}

// Uses raw distance with no penalty. It starts from the agent and takes a teammate only when
// strictly nearer, so a tie stays with the agent.
int WorldModel::nearestToBall() const {
    const Pose2D &ball = ballModel.getObject().getPosition();
    int nearest = agentNumber;
    double nearestDistance = distanceSelfToBall;
    for (const OtherPlayerModel &model : teammateModels) {
        const OtherPlayer &mate = model.getObject();
        if (mate.getId() == agentNumber || !mate.isRelevant()) {
            continue;
        }
        const double distance = planarDistance(mate.getPosition(), ball.translationX, ball.translationY);
        if (distance < nearestDistance) {
            nearest = mate.getId();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void WorldModel::updateSetPieceTaker(int previousPlayMode, double previousDistanceSelfToBall) {
    const Pose2D &ball = ballModel.getObject().getPosition();
    const int taker = setPieceTaker.getHeldOff();
    Pose2D takerPose = selfModel.getObject().getPosition();
    // Uses the own pose when nobody or the agent itself is held off; otherwise the held-off
    // teammate's tracked pose.
    if (taker != 0 && taker != agentNumber) {
        takerPose = teammateModels[static_cast<std::size_t>(taker - 1)].getObject().getPosition();
    }
    // The taker is named only as play on begins: the player the team agreed
    // would go for the ball, which is who took the kick. A player's own view
    // of who stands nearest can miss the taker, and a player that then named
    // itself would hold itself off while the team waits for it. A player
    // that stood at the ball during the set piece kicked it, whatever the
    // agreement says: the agreement lags by the messages it was made of, and
    // a taker that asked for no kick (it walked into the ball) has only this
    // model's hold to keep it off.
    // (By the time play on reaches the model a far kick has carried the ball
    // half a metre or more, so the nearest the player came counts.)
    // The last update's distance belongs to the last update's play mode.
    if (SetPieceTaker::isOwnKickingSetPiece(previousPlayMode)) {
        // For example, distances of 0.4, 0.2 and 0.6 over a set piece leave 0.2.
        nearestToBallInSetPiece = std::min(nearestToBallInSetPiece, previousDistanceSelfToBall);
    }
    int named = 0;
    // Naming happens only on a mode change, which is the only time SetPieceTaker reads the name.
    if (playMode != previousPlayMode) {
        if (SetPieceTaker::isOwnKickingSetPiece(previousPlayMode) && nearestToBallInSetPiece < KICKER_BALL_DISTANCE) {
            named = agentNumber;
        } else {
            // Falls back to the agreed closest player or, without an agreement, to the nearest by
            // this player's own view.
            named = closestAgent != 0 ? closestAgent : nearestToBall();
        }
        // Reset on every change, so each set piece starts its minimum afresh.
        nearestToBallInSetPiece = std::numeric_limits<double>::infinity();
    }
    setPieceTaker.update(previousPlayMode, playMode, time, named, {ball.translationX, ball.translationY},
                         ballModel.getObject().getAge(time), {takerPose.translationX, takerPose.translationY},
                         !isFallen);
}

void WorldModel::sortTeammatesFromBall() {
    // Alone, the agent keeps its raw distance: there is nobody to rank against.
    if (teammatesFromBall.size() >= 2) {
        for (auto &entry : teammatesFromBall) {
            const Pose2D position = entry.second->getPosition();
            entry.first += closestToBallHeuristic(entry.second->getId(), entry.second->isGoalie(),
                                                  entry.second->isFallen(), entry.first,
                                                  {position.translationX, position.translationY});
        }
    }
    sortByDistance(teammatesFromBall);
}

void WorldModel::syncClosestToBall() {
    // A winner of 0 means no usable votes within HEARD_DATA_MAX_AGE.
    const int winner = closestToBallVotes.winner(heardClock, HEARD_DATA_MAX_AGE);
    if (winner == 0) {
        // Nobody to agree with: each player goes by its own ranking rather
        // than wait for a player that may not come.
        closestAgent = 0;
    } else if (syncCounter == SYNC_PERIOD - 1) {
        closestAgent = winner;
    }
    syncCounter = (syncCounter + 1) % SYNC_PERIOD;
}

bool WorldModel::selfIsClosestToBall() const {
    // With no tracked teammate, the agent goes for the ball itself.
    if (teammates.empty()) {
        return true;
    }
    // An agreement on the held-off taker is stale: the votes have not caught
    // up with the kick yet.
    if (closestAgent == 0 || setPieceTaker.isHeldOff(closestAgent)) {
        return selfIsClosestToBallPerceived();
    }
    return closestAgent == agentNumber;
}

bool WorldModel::selfIsSecondClosestToBall() const {
    // Compares the penalised distance in second place with the agent's raw distance.
    if (selfIsClosestToBall() || teammatesFromBall.size() < 2) {
        return false;
    }
    return teammatesFromBall[1].first >= distanceSelfToBall;
}

bool WorldModel::selfIsClosestToBallPerceived() const {
    const Pose2D &selfPose = selfModel.getObject().getPosition();
    // The agent's score is built the way list entries are: raw distance plus penalty, with uniform
    // number 1 counted as the goalie.
    const double own = distanceSelfToBall + closestToBallHeuristic(agentNumber, agentNumber == 1, isFallen,
                                                                   distanceSelfToBall,
                                                                   {selfPose.translationX, selfPose.translationY});
    // The list is sorted, the agent itself in it once an update has named
    // it; an equal distance goes to the smaller number, so two players never
    // both see themselves closest.
    for (const auto &entry : teammatesFromBall) {
        if (entry.second == &selfEntry) {
            return true;
        }
        if (entry.first < own || (entry.first == own && entry.second->getId() < agentNumber)) {
            return false;
        }
    }
    return true;
}

void WorldModel::sortByDistance(DistanceList &list) {
    // Equal distances keep their insertion order, which updateLists makes ascending by uniform
    // number.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
}

void WorldModel::stageBall(const representations::Ball &ball) {
    // Replaces the ball and refreshes the distance and lists; no set-piece or sync step runs.
    ballModel.getObject() = ball;
    const Pose2D &selfPose = selfModel.getObject().getPosition();
    distanceSelfToBall = planarDistance(selfPose, ball.getPosition().translationX, ball.getPosition().translationY);
    updateLists();
}

void WorldModel::stagePlayer(const OtherPlayer &player, bool teammate) {
    // Numbers outside 1 ... 11 are rejected with std::invalid_argument before any model changes.
    if (!isUniformNumber(player.getId())) {
        throw std::invalid_argument("no player with uniform number " + std::to_string(player.getId()));
    }
    (teammate ? teammateModels : opponentModels)[static_cast<std::size_t>(player.getId() - 1)].update(player);
    updateLists();
}

const OtherPlayer &WorldModel::getOpponent(int i) const {
    // i is a 1-based position among tracked opponents, not a uniform number. With opponents 2 and
    // 5 tracked, getOpponent(2) is player 5.
    if (i < 1 || i > static_cast<int>(opponents.size())) {
        return placeholder;
    }
    return *opponents[static_cast<std::size_t>(i - 1)];
}

const OtherPlayer &WorldModel::getOpponentClosestFromBall() const {
    return opponentsFromBall.empty() ? placeholder : *opponentsFromBall.front().second;
}

const OtherPlayer &WorldModel::getOpponentClosestFromSelf() const {
    return opponentsFromSelf.empty() ? placeholder : *opponentsFromSelf.front().second;
}

const OtherPlayer &WorldModel::getTeammateClosestFromBall() const {
    // The front entry can be the agent's own selfEntry.
    return teammatesFromBall.empty() ? placeholder : *teammatesFromBall.front().second;
}

void WorldModel::newOpponentToTalk() {
    // Steps by four and wraps over 1 ... 11: 1, 5, 9, 2, 6, 10, 3 and so on.
    opponentToTalk += 4;
    if (opponentToTalk > TEAM_SIZE) {
        opponentToTalk -= TEAM_SIZE;
    }
}

Vector3<double> WorldModel::getOwnGoalPosition() const {
    // Our goal is the left one when we play on the left side.
    return goalMidpoint(fieldDescription.getPlaySide() == PlaySide::LEFT);
}

Vector3<double> WorldModel::getTheirGoalPosition() const {
    return goalMidpoint(fieldDescription.getPlaySide() != PlaySide::LEFT);
}

Vector3<double> WorldModel::goalMidpoint(bool leftGoal) const {
    // The midpoint of the goal's two posts, with all three coordinates averaged.
    return (fieldDescription.getGoalPostKnownPosition(leftGoal ? GoalPostType::G1L : GoalPostType::G1R) +
            fieldDescription.getGoalPostKnownPosition(leftGoal ? GoalPostType::G2L : GoalPostType::G2R)) *
           0.5;
}

} // namespace modeling
