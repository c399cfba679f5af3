#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_FORMATIONSETPLAYS_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_FORMATIONSETPLAYS_H

#include "decision_making/behavior/set_play/SetPlay.h"

namespace decision_making {
namespace behavior {

// The dead balls without anything to do at the ball — our goal kick (the
// goalkeeper takes it), game over: everybody walks to the formation place.
class FormationSetPlay : public SetPlay {
public:
    explicit FormationSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

class OwnGoalKickSetPlay : public FormationSetPlay {
public:
    using FormationSetPlay::FormationSetPlay;
};

// The opponent's kick-off: every player holds the place it was beamed to,
// stepping straight away from the ball when it stands nearer than
// KEEP_OFF_DISTANCE. The server carries off a robot that comes within its
// reach of the ball, and the robot falls each time it is set down; the
// formation's places lie partly beyond the centre circle, and the walk to
// them crossed it.
class OpponentKickOffSetPlay : public FormationSetPlay {
public:
    // m: the server's reach is about 2.4 m from the torso, and player 10 is
    // beamed 2.5 m behind the ball for the opponent's kick-off.
    static constexpr double KEEP_OFF_DISTANCE = 3.0;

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
