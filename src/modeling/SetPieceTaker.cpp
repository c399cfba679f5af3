/*
 * Decides cycle by cycle which player must keep off the ball after our kicking set piece. update
 * tracks how long the observer has stood, names the taker at the switch to play on, and releases
 * the taker once a sighted ball that had come to rest has moved.
 */
#include "modeling/SetPieceTaker.h"

#include "representations/PlayMode.h"

namespace modeling {

using representations::RelativePlayMode;
using Vector2 = tesmera_lib::math::Vector2<double>;

bool SetPieceTaker::isOwnKickingSetPiece(int relativePlayMode) {
    switch (relativePlayMode) {
    case RelativePlayMode::OWN_KICK_OFF:
    case RelativePlayMode::OWN_KICK_IN:
    case RelativePlayMode::OWN_CORNER_KICK:
    case RelativePlayMode::OWN_GOAL_KICK:
    case RelativePlayMode::OWN_FREE_KICK:
    case RelativePlayMode::OWN_DIRECT_FREE_KICK:
        return true;
    default:
        return false;
    }
}

void SetPieceTaker::update(int previousPlayMode, int playMode, double time, int namedTaker, const Vector2 &ball,
                           double ballAge, const Vector2 &takerPosition, bool observerUpright) {
    // The get-up time is stamped only on the transition from down to up, so SETTLE_TIME counts
    // from the moment of rising.
    if (observerUpright && !observerUp) {
        observerUpSince = time;
    }
    observerUp = observerUpright;
    // Any mode other than play on ends the hold at once.
    if (playMode != RelativePlayMode::PLAY_ON) {
        heldOff = 0;
        return;
    }
    if (previousPlayMode != RelativePlayMode::PLAY_ON) {
        // First update of play on. After an opponent's set piece or any other mode, heldOff
        // becomes 0 and nothing more happens until the next set piece.
        heldOff = isOwnKickingSetPiece(previousPlayMode) ? namedTaker : 0;
        playOnSince = time;
        restingBallKnown = false;
        return;
    }
    if (heldOff == 0) {
        return;
    }
    const double sincePlayOn = time - playOnSince;
    if (sincePlayOn > TAKER_PATIENCE) {
        heldOff = 0;
        return;
    }
    if (sincePlayOn < BALL_REST_TIME || (takerPosition - ball).abs() < NEAR_BALL) {
        // Still rolling from the kick, or near enough that it may be the taker's.
        restingBallKnown = false;
        return;
    }
    if (ballAge > SIGHTING_AGE) {
        return;
    }
    if (!observerUp || time - observerUpSince < SETTLE_TIME) {
        // Where the ball lay before the fall is no reference either.
        restingBallKnown = false;
        return;
    }
    // The first sighting that passes every check fixes the reference; later ones are measured
    // against it.
    if (!restingBallKnown) {
        restingBallKnown = true;
        restingBall = ball;
        return;
    }
    // For example, a resting ball at (2, 0) later seen at (2.8, 0) has moved 0.8 m, more than
    // MOVED_DISTANCE, so the taker is released.
    if ((ball - restingBall).abs() > MOVED_DISTANCE) {
        heldOff = 0;
    }
}

} // namespace modeling
