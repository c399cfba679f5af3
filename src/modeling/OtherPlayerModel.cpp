/*
 * Keeps one other player's record up to date from the own sightings through the tracker, from
 * teammates' reports and from records handed over. Each cycle's update feeds the tracker, then
 * publishes its estimate, or the lost form when the tracker has lost the player or the estimate is
 * not finite. Reports move the record only while the tracker has lost the player, and expireHeard
 * later ends the relevance they give.
 */
#include "modeling/OtherPlayerModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modeling/FieldTrack.h"
#include "perception/VisiblePlayer.h"
#include "representations/FinitePose.h"
#include "representations/HearData.h"

namespace modeling {

using tesmera_lib::math::Pose2D;

OtherPlayerModel::OtherPlayerModel() : OtherPlayerModel(0) {}

// The default constructor comes here with id 0 and standard error.
OtherPlayerModel::OtherPlayerModel(int id, std::ostream &errors) : guard("other player estimate", errors) {
    player.setId(id);
}

// Copies every member but the guard, whose stream reference cannot be reseated, so the guard's
// reporting state stays this model's own.
OtherPlayerModel &OtherPlayerModel::operator=(const OtherPlayerModel &other) {
    tracker = other.tracker;
    player = other.player;
    selfPose = other.selfPose;
    lastUpdateTime = other.lastUpdateTime;
    believingReport = other.believingReport;
    return *this;
}

void OtherPlayerModel::update(double time, const perception::VisiblePlayer *seenPlayer, const Pose2D &odometry,
                              const Pose2D &ownPose) {
    selfPose = ownPose;
    lastUpdateTime = time;
    // A sighting with a non-finite position is handled like no sighting: the tracker only predicts
    // with the odometry.
    const bool seen = seenPlayer != nullptr && seenPlayer->getPosition().isFinite();
    if (seen) {
        tracker.update(odometry, *seenPlayer);
        player.setLastSeenTime(time);
        player.setIsFallen(isLying(*seenPlayer));
        // A fresh sighting ends any reliance on a report.
        believingReport = false;
    } else {
        tracker.update(odometry);
    }
    if (!tracker.hasLostPlayer()) {
        if (publishTracked()) {
            return;
        }
        if (tracker.getTrack().isFinite()) {
            return; // the own pose is at fault: the record stays as it was
        }
        // Neither the track nor its field form can be used: drop the track so the next sighting
        // starts afresh, and publish the lost form.
        tracker.losePlayer();
    }
    publishLost();
}

bool OtherPlayerModel::publishTracked() {
    return publishTrack(player, tracker.getTrack(), selfPose, guard);
}

void OtherPlayerModel::publishLost() {
    modeling::publishLost(player, selfPose, believingReport);
}

void OtherPlayerModel::update(const representations::HearData &message) {
    update(TeammateReport::of(message));
}

void OtherPlayerModel::update(const TeammateReport &report) {
    // Such reports change nothing, not even the heard time.
    if (!report.isBelievable() || !representations::isFinitePose(report.senderPosition)) {
        return;
    }
    player.setId(report.uniformNumber);
    player.setLastHeardTime(report.time);
    lastUpdateTime = report.time;
    if (!tracker.hasLostPlayer()) {
        return; // the own tracking wins while it lasts
    }
    player.setPosition(report.senderPosition);
    player.setIsFallen(false);
    believingReport = true;
    publishLost();
}

void OtherPlayerModel::update(const representations::OtherPlayer &other) {
    // Dropping the track first means the handed-over position stays in force until the next
    // sighting.
    tracker.losePlayer();
    player.setPosition(other.getPosition());
    player.setId(other.getId());
    player.setLastHeardTime(other.getLastHeardTime());
    player.setIsFallen(other.isFallen());
    believingReport = other.isRelevant();
    publishLost();
}

void OtherPlayerModel::expireHeard(double now, double maxAge) {
    // Only a record kept relevant by a report is touched here.
    if (believingReport && now - player.getLastHeardTime() > maxAge) {
        believingReport = false;
        player.setRelevant(false);
    }
}

bool OtherPlayerModel::isLying(const perception::VisiblePlayer &seen) {
    const std::vector<std::string> names = seen.getAllBodyParts();
    // Fewer parts, none included, count as standing; this check also ensures names.front() below
    // exists.
    if (static_cast<int>(names.size()) < LYING_MIN_BODY_PARTS) {
        return false;
    }
    // Reading a body part may insert it, hence the copy.
    perception::VisiblePlayer parts = seen;
    double lowest = parts.getBodyPartPosition(names.front()).z;
    double highest = lowest;
    for (const std::string &name : names) {
        const double z = parts.getBodyPartPosition(name).z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    // Example: parts at 0.05, 0.12 and 0.2 m spread 0.15 < 0.25, so the player lies; a head at 0.5
    // over feet at 0.05 spreads 0.45, so it stands.
    return highest - lowest < LYING_HEIGHT_SPREAD;
}

} // namespace modeling
