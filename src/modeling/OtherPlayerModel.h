#ifndef MODELING_OTHERPLAYERMODEL_H
#define MODELING_OTHERPLAYERMODEL_H

#include <iostream>

#include "modeling/NumericalGuard.h"
#include "modeling/TeammateReport.h"
#include "modeling/state_estimation_player/PlayerTracker.h"
#include "representations/OtherPlayer.h"
#include "tesmera_lib/math/Pose2D.h"

namespace perception {
class VisiblePlayer;
}
namespace representations {
class HearData;
}

namespace modeling {

// Publishes the record of one other player, teammate or opponent, from its
// tracker once a cycle, in the robot's frame and, with the own field pose, in
// the field frame; tells from the body parts seen whether it lies on the
// ground.
//
// While the tracker follows the player the record holds its estimate and is
// relevant. Once the player is lost the record keeps the last known field
// position, its local position follows the own pose, its velocities are 0
// and it is not relevant, unless a believable report (the teammate's own
// message, or another record handed over) took over: then relevant until
// expireHeard says the report is too old. An estimate that is not finite is
// never published: the tracker starts afresh and one line goes to the error
// stream. Copies duplicate the tracker and the record; an assigned model
// keeps its own error stream.
class OtherPlayerModel {
public:
    // A player lies when at least this many body parts are seen and their
    // heights differ by less than LYING_HEIGHT_SPREAD (m).
    static constexpr int LYING_MIN_BODY_PARTS = 3;
    static constexpr double LYING_HEIGHT_SPREAD = 0.25;

    OtherPlayerModel();
    // id: the player's uniform number.
    explicit OtherPlayerModel(int id, std::ostream &errors = std::cerr);
    OtherPlayerModel(const OtherPlayerModel &other) = default;
    OtherPlayerModel &operator=(const OtherPlayerModel &other);
    virtual ~OtherPlayerModel() = default;

    // Once a cycle. player: this player as seen this cycle in the robot's
    // root frame, null when not seen (a position that is not finite counts as
    // not seen); odometry: the robot's motion since the previous update, in
    // its previous frame (state_estimation::GroundTracker); selfPose: the own
    // field pose. time: server time, s.
    void update(double time, const perception::VisiblePlayer *player, const tesmera_lib::math::Pose2D &odometry,
                const tesmera_lib::math::Pose2D &selfPose);
    // A decoded team message in which a teammate tells where it stands.
    void update(const representations::HearData &message);
    void update(const TeammateReport &report);
    // Takes over another record (position, id, last heard time, fallen flag,
    // relevance), e.g. of a model fed by team messages only; the own tracker
    // drops its estimate and starts afresh at the next sighting.
    void update(const representations::OtherPlayer &other);
    // A player known only from a report becomes not relevant once no report
    // has come for more than maxAge s.
    void expireHeard(double now, double maxAge);

    // Whether the body parts seen tell that the player lies on the ground.
    static bool isLying(const perception::VisiblePlayer &player);

    representations::OtherPlayer &getObject() { return player; }
    const representations::OtherPlayer &getObject() const { return player; }
    const state_estimation_player::PlayerTracker &getTracker() const { return tracker; }
    // Server time of the last update that changed the record, s.
    double getLastUpdateTime() const { return lastUpdateTime; }

private:
    bool publishTracked();
    void publishLost();

    // Copied by assignment; the guard is not.
    state_estimation_player::PlayerTracker tracker;
    representations::OtherPlayer player;
    tesmera_lib::math::Pose2D selfPose;
    double lastUpdateTime = 0.0;
    bool believingReport = false;

    NumericalGuard guard;
};

} // namespace modeling

#endif
