#ifndef DECISION_MAKING_BEHAVIOR_FARKICKRECEIVER_H
#define DECISION_MAKING_BEHAVIOR_FARKICKRECEIVER_H

#include <limits>
#include <optional>

#include "tesmera_lib/math/Vector2.h"

namespace modeling {
class WorldModel;
}

namespace decision_making {
namespace behavior {

// Sends one player ahead to where a teammate's far kick will stop. The far
// kicker lies on the ground after its kick and the formation's places move
// with the ball, so without a receiver the ball waits 10-15 s where it stops
// for somebody to walk up.
//
// Every player works the kick out as the kicker will: the teammate going for
// the ball (kickerOf) that far-kicks aims at ClearKickTarget from the same
// ball and opponents, and the ball stops about LANDING_DISTANCE along that
// line. Of the upright field players of robot type 0 (they far-kick what
// they receive, where a dribbler carries it on at walking pace), kicker and
// goalkeeper left out, the one nearest that point walks to it, from the
// moment the kicker sets out for the ball; the player already walking there
// stays the receiver until another is SWITCH_MARGIN nearer, so that two
// players with like distances do not take turns. Once the kicker has been at the ball (within KICKER_AT_BALL) the
// point is only renewed while it stays there: when the ball has left it, the
// kick is under way, and the receiver keeps the last point for HOLD seconds
// rather than follow the rolling ball's own landing point ahead of it.
// Field frame, metres and seconds.
class FarKickReceiver {
public:
    // m: type 0's far kick rolls 6-7 m in the lab, a little less in play.
    static constexpr double LANDING_DISTANCE = 6.0;
    // m: a teammate this near the ball is at it (walking in, on its pose).
    static constexpr double KICKER_AT_BALL = 1.5;
    // s.
    static constexpr double HOLD = 4.0;
    // m.
    static constexpr double SWITCH_MARGIN = 1.0;
    // m: the landing point stays this far inside the field's lines.
    static constexpr double FIELD_MARGIN = 0.5;

    // Field players of robot type 0: what they receive they far-kick on.
    static bool mayReceive(int uniformNumber);

    // Where a far kick from `ball` at `target` stops: LANDING_DISTANCE along
    // the line, no farther than the target, inside the field. Pure.
    static tesmera_lib::math::Vector2<double> landingPoint(const tesmera_lib::math::Vector2<double> &ball,
                                                           const tesmera_lib::math::Vector2<double> &target);

    // The teammate going for the ball: the agreed player closest to it, else
    // the nearest by this player's own ranking, when it is upright; 0 when
    // there is none. self: this player's uniform number.
    static int kickerOf(const modeling::WorldModel &world, int self);

    // This cycle's decision for a player that is not the one closest to the
    // ball. kicker: kickerOf's; kickTarget: where it will far-kick from where
    // the ball lies, none when it will not. True, with `point` set, when
    // this player walks to meet the kick.
    bool update(const modeling::WorldModel &world, int self, int kicker,
                const std::optional<tesmera_lib::math::Vector2<double>> &kickTarget,
                tesmera_lib::math::Vector2<double> &point);

private:
    bool receiving = false;
    tesmera_lib::math::Vector2<double> landing;
    // s, world time: when the kicker was last at the ball.
    double kickerAtBallAt = -std::numeric_limits<double>::infinity();
};

} // namespace behavior
} // namespace decision_making

#endif
