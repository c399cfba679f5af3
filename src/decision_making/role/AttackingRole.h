#ifndef DECISION_MAKING_ROLE_ATTACKINGROLE_H
#define DECISION_MAKING_ROLE_ATTACKINGROLE_H

#include "decision_making/role/Role.h"
#include "representations/PlayMode.h"

namespace decision_making::role {

// Every field player: in play on it attacks (AttackBehavior: the one
// closest to the ball kicks, dribbles or walks to it, the others take their
// places in the formation); in every other play mode it follows the set play
// (beaming, taking the kick, lining up, keeping away).
//
// The player that took a set play's kick must not touch the ball again
// before somebody else has (the server gives the opponent a free kick, and
// a player merely near the ball has not touched it). In play on it keeps to
// its formation place until the ball, once it has come to rest
// (BALL_REST_TIME after play on began) with this player at least NEAR_BALL
// away, has moved by MOVED_DISTANCE: somebody else played it. If nobody has
// within TAKER_PATIENCE, it plays the ball again rather than let the game
// stand still.
class AttackingRole : public Role {
public:
    static constexpr double BALL_REST_TIME = 3.0;  // s: a kicked ball has stopped
    static constexpr double NEAR_BALL = 1.0;       // m: nearer, the ball may be ours to move
    static constexpr double MOVED_DISTANCE = 0.7;  // m: beyond the ball estimate's noise
    static constexpr double TAKER_PATIENCE = 10.0; // s of play on

    bool isKickTaker() const { return kickTaker; }

protected:
    void behaveMovement(modeling::Modeling &modeling) override;

private:
    void playOn(modeling::Modeling &modeling);

    // Whether somebody else has played the ball since this player's kick.
    bool somebodyElsePlayed(const modeling::WorldModel &world);

    int lastPlayMode = representations::RelativePlayMode::NONE;
    bool kickTaker = false;
    double playOnSince = 0.0;        // s, global time play on began
    bool restingBallKnown = false;
    double restingBallX = 0.0;       // m, where the ball came to rest
    double restingBallY = 0.0;
};

} // namespace decision_making::role

#endif
