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
// before somebody else has (the server gives the opponent a free kick):
// in play on it keeps to its formation place until it has seen another
// player within OTHER_TOUCH_DISTANCE of the ball.
class AttackingRole : public Role {
public:
    // m: another player this near the ball may have touched it.
    static constexpr double OTHER_TOUCH_DISTANCE = 0.5;

    bool isKickTaker() const { return kickTaker; }

protected:
    void behaveMovement(modeling::Modeling &modeling) override;

private:
    void playOn(modeling::Modeling &modeling);

    int lastPlayMode = representations::RelativePlayMode::NONE;
    bool kickTaker = false;
};

} // namespace decision_making::role

#endif
