#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_FORMATIONSETPLAYS_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_FORMATIONSETPLAYS_H

#include "decision_making/behavior/set_play/SetPlay.h"

namespace decision_making {
namespace behavior {

// The dead balls without anything to do at the ball — our goal kick (the
// goalkeeper takes it), the opponent's kick-off, game over: everybody walks
// to the formation place.
class FormationSetPlay : public SetPlay {
public:
    explicit FormationSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

class OwnGoalKickSetPlay : public FormationSetPlay {
public:
    using FormationSetPlay::FormationSetPlay;
};

class OpponentKickOffSetPlay : public FormationSetPlay {
public:
    using FormationSetPlay::FormationSetPlay;
};

class GameOverSetPlay : public FormationSetPlay {
public:
    using FormationSetPlay::FormationSetPlay;
};

} // namespace behavior
} // namespace decision_making

#endif
