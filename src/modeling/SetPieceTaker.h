#ifndef MODELING_SETPIECETAKER_H
#define MODELING_SETPIECETAKER_H

#include "tesmera_lib/math/Vector2.h"

namespace modeling {

// The player that took our set piece's kick, while it must keep off the
// ball. The server gives the opponent a free kick when the taker touches the
// ball again before somebody else has, and a player merely near the ball has
// not touched it. Every player of the team follows the same rule from its own
// view, so that the team ranks the taker out of the race for the ball and
// another player comes to it.
//
// The taker is the player named in the first update of play on after one of
// our kick-offs, kick-ins, corners, goal kicks or free kicks (the server
// switches to play on at the kick): the one the team sent to the ball. It is
// held off until the ball, once it has come to rest (BALL_REST_TIME after
// play on began) with the taker at least NEAR_BALL from it, has moved by
// MOVED_DISTANCE: somebody else played it. Only estimates from a sighting
// (ballAge at most SIGHTING_AGE) count: a taker lying on the ground after its
// kick sees no ball, and its estimate is a prediction of the roll until it
// sees the ball again, which is no move by anybody. Nor do estimates of an
// observer that is down or got up less than SETTLE_TIME ago: after a get-up
// the self-localisation is off, sometimes by metres, and with it the ball's
// place on the field. After TAKER_PATIENCE of play on it may play the ball
// again rather than let the game stand still; another play mode ends the
// hold.
// Times in seconds, distances in metres, positions (x, y) in the field frame.
class SetPieceTaker {
public:
    static constexpr double BALL_REST_TIME = 3.0;  // s: a kicked ball has stopped
    static constexpr double NEAR_BALL = 1.0;       // m: nearer, the ball may be the taker's to move
    static constexpr double MOVED_DISTANCE = 0.7;  // m: beyond the ball estimate's noise
    static constexpr double SIGHTING_AGE = 0.25;   // s: the estimate is from a sighting
    static constexpr double SETTLE_TIME = 3.0;     // s upright before the observer's estimates count
    // s of play on: a teammate walking from its place to a ball kicked 7 m
    // needs 10-20 s at 0.69 m/s, and a taker that came back sooner fouled.
    static constexpr double TAKER_PATIENCE = 30.0;

    // One update per cycle, before anybody asks. previousPlayMode and
    // playMode are RelativePlayMode values of the last and this update;
    // namedTaker is the uniform number of the player that took the kick
    // (0: none known), read in the first update of play on; ballAge the
    // seconds since the ball was last seen; takerPosition is where the
    // held-off taker is now; observerUpright whether the player whose view
    // this is stands.
    void update(int previousPlayMode, int playMode, double time, int namedTaker,
                const tesmera_lib::math::Vector2<double> &ball, double ballAge,
                const tesmera_lib::math::Vector2<double> &takerPosition, bool observerUpright = true);

    // The held-off taker's uniform number, 0 when nobody is held off.
    int getHeldOff() const { return heldOff; }
    bool isHeldOff(int uniformNumber) const { return heldOff != 0 && heldOff == uniformNumber; }

    // Whether a play mode is one of ours that starts with a kick.
    static bool isOwnKickingSetPiece(int relativePlayMode);

private:
    int heldOff = 0;
    double playOnSince = 0.0;
    bool restingBallKnown = false;
    tesmera_lib::math::Vector2<double> restingBall;
    // The observer has been up since this time (s); false while it is down.
    bool observerUp = true;
    double observerUpSince = -SETTLE_TIME;
};

} // namespace modeling

#endif
