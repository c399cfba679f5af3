#ifndef DECISION_MAKING_ROLE_ATTACKINGROLE_H
#define DECISION_MAKING_ROLE_ATTACKINGROLE_H

#include "decision_making/role/Role.h"
#include "modeling/SetPieceTaker.h"
#include "representations/PlayMode.h"

namespace decision_making::role {

// Every field player: in play on it attacks (AttackBehavior: the one
// closest to the ball kicks, dribbles or walks to it, the others take their
// places in the formation); in every other play mode it follows the set play
// (beaming, taking the kick, lining up, keeping away).
//
// The player that took a set play's kick keeps to its formation place in
// play on while modeling::SetPieceTaker holds it off (the server gives the
// opponent a free kick for its second touch before somebody else's): its
// own hold, from the kick it asked for, or the world model's. The
// world model ranks it out of the race for the ball meanwhile, so that a
// teammate comes to the ball.
class AttackingRole : public Role {
public:
    // m: a held-off taker's place stays this far from the ball.
    static constexpr double TAKER_KEEP_OFF = 1.5;

    // Asked for the set play's kick, or held off the ball after it.
    bool isKickTaker() const {
        return lastPlayMode == representations::RelativePlayMode::PLAY_ON ? hold.getHeldOff() != 0 : tookKick;
    }

protected:
    void behaveMovement(modeling::Modeling &modeling) override;

private:
    void playOn(modeling::Modeling &modeling);
    // The held-off taker: to its formation place, unless that lies by the
    // ball; then it stays where it is, stepping off to TAKER_KEEP_OFF.
    void keepOffTheBall(modeling::Modeling &modeling);

    int lastPlayMode = representations::RelativePlayMode::NONE;
    // This player asked for a set play's kick in the current set play.
    bool tookKick = false;
    // Held off the ball as the set play's taker; this player's own hold, so
    // it never depends on how well it sees itself among its teammates.
    modeling::SetPieceTaker hold;
};

} // namespace decision_making::role

#endif
