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

// The opponent's kick-off: the formation place, but never nearer the ball
// than BARRIER_DISTANCE. The formation puts the player of the ball's slot
// at the ball, where the server carries it off again and again, and the
// robot falls each time it is set down.
class OpponentKickOffSetPlay : public FormationSetPlay {
public:
    using FormationSetPlay::FormationSetPlay;

    void behave(modeling::Modeling &modeling) override;

    // `place` moved straight away from the ball until it lies `distance`
    // from it (toward `ownGoal` when it lies on the ball); heading kept.
    static tesmera_lib::math::Pose2D keptOff(const tesmera_lib::math::Pose2D &place,
                                             const tesmera_lib::math::Vector2<double> &ball,
                                             const tesmera_lib::math::Vector2<double> &ownGoal, double distance);
};

class GameOverSetPlay : public FormationSetPlay {
public:
    using FormationSetPlay::FormationSetPlay;
};

} // namespace behavior
} // namespace decision_making

#endif
