/*
 * Lets each player decide whether it should receive a teammate's kick, and if so, gives it the
 * landing point. update keeps three values between calls: the landing point, the receiving flag
 * and the time the kicker was last at the ball. While the kicker stands at the ball, update
 * recomputes the point and the flag. For HOLD seconds after the kicker leaves, it keeps the last
 * decision, since the kick may be under way.
 */
#include "decision_making/behavior/FarKickReceiver.h"

#include <algorithm>
#include <cmath>

#include "modeling/FieldDescription.h"
#include "modeling/WorldModel.h"
#include "representations/RobotType.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Vector2;

namespace {

Vector2<double> planar(const tesmera_lib::math::Pose2D &pose) {
    return Vector2<double>(pose.translationX, pose.translationY);
}

const representations::OtherPlayer *teammateNumbered(const modeling::WorldModel &world, int number) {
    for (const representations::OtherPlayer *mate : world.getTeammates()) {
        if (mate->getId() == number) {
            return mate;
        }
    }
    return nullptr;
}

// Whether this player is the upright receiver nearest `point`, the kicker
// left out; `margin` (m) is the lead the others must have over it.
bool isNearest(const modeling::WorldModel &world, int self, int kicker, const Vector2<double> &point,
               double margin) {
    if (!FarKickReceiver::mayReceive(self)) {
        return false;
    }
    const double own = (planar(world.getSelf().getPosition()) - point).abs();
    for (const representations::OtherPlayer *mate : world.getTeammates()) {
        // The kicker, players that may not receive and fallen mates are skipped, so they never
        // outrank this player.
        if (mate->getId() == kicker || !FarKickReceiver::mayReceive(mate->getId()) || mate->isFallen()) {
            continue;
        }
        // A mate wins only by more than margin: with own distance 5 m and margin 0.5, a mate at
        // 4.4 m wins and one at 4.6 m does not.
        if ((planar(mate->getPosition()) - point).abs() < own - margin) {
            return false;
        }
    }
    return true;
}

} // namespace

bool FarKickReceiver::mayReceive(int uniformNumber) {
    using representations::RobotType;
    // Number 1 is left out outright; every other number needs the TYPE_0 body.
    return uniformNumber != 1 && RobotType::ofPlayer(uniformNumber) == RobotType::TYPE_0;
}

Vector2<double> FarKickReceiver::landingPoint(const Vector2<double> &ball, const Vector2<double> &target) {
    const Vector2<double> line = target - ball;
    const double length = line.abs();
    // A target within LANDING_DISTANCE is the point itself; a farther one is cut back along the
    // line to that distance from the ball. A ball on the target has length 0 and takes the first
    // branch.
    Vector2<double> point = length <= LANDING_DISTANCE ? target : ball + line * (LANDING_DISTANCE / length);
    const double xLimit = modeling::FieldDescription::FIELD_LENGTH / 2.0 - FIELD_MARGIN;
    const double yLimit = modeling::FieldDescription::FIELD_WIDTH / 2.0 - FIELD_MARGIN;
    point.x = std::clamp(point.x, -xLimit, xLimit);
    point.y = std::clamp(point.y, -yLimit, yLimit);
    return point;
}

int FarKickReceiver::kickerOf(const modeling::WorldModel &world, int self) {
    int kicker = world.getClosestAgent();
    // When the closest agent is 0 or this player, the first entry of getTeammatesFromBall that is
    // not this player is taken, or 0 if there is none.
    if (kicker == 0 || kicker == self) {
        kicker = 0;
        for (const auto &entry : world.getTeammatesFromBall()) {
            if (entry.second->getId() != self) {
                kicker = entry.second->getId();
                break;
            }
        }
    }
    const representations::OtherPlayer *mate = teammateNumbered(world, kicker);
    // An unknown or fallen kicker gives 0, which update treats as no kicker.
    return mate == nullptr || mate->isFallen() ? 0 : kicker;
}

bool FarKickReceiver::update(const modeling::WorldModel &world, int self, int kicker,
                             const std::optional<Vector2<double>> &kickTarget, Vector2<double> &point) {
    const double now = world.getTime();
    const Vector2<double> ball = planar(world.getBall().getPosition());
    const representations::OtherPlayer *mate = kicker == 0 ? nullptr : teammateNumbered(world, kicker);
    const bool atBall = mate != nullptr && (planar(mate->getPosition()) - ball).abs() <= KICKER_AT_BALL;
    // True only after the kicker has left the ball, and only within HOLD seconds of last being
    // seen at it.
    const bool kickMayBeUnderWay = !atBall && now - kickerAtBallAt <= HOLD;
    if (mate != nullptr && kickTarget && !kickMayBeUnderWay) {
        landing = landingPoint(ball, *kickTarget);
        // Once this player is receiving, a mate must be SWITCH_MARGIN nearer to take over, so the
        // role does not flip between players at nearly equal distance.
        receiving = isNearest(world, self, kicker, landing, receiving ? SWITCH_MARGIN : 0.0);
        if (atBall) {
            kickerAtBallAt = now;
        }
    } else if (!kickMayBeUnderWay) {
        receiving = false;
    }
    if (receiving) {
        // point is written only while receiving; otherwise the caller's value is left as it was.
        point = landing;
    }
    return receiving;
}

} // namespace behavior
} // namespace decision_making
