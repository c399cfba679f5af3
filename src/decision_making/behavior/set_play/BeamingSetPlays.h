#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_BEAMINGSETPLAYS_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_BEAMINGSETPLAYS_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/set_play/SetPlay.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// The plays of the modes in which the server places players: each runs the
// factory's BeamBehavior and keeps its beam request; none moves the body.
// Without a factory the beam request is empty.

// Before kick-off. Not a SetPlay: it needs none of the positioning.
class BeforeKickOffSetPlay : public Behavior {
public:
    explicit BeforeKickOffSetPlay(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() const { return beamRequest; }

private:
    std::shared_ptr<tesmera_lib::math::Pose2D> beamRequest;
};

// After our own goal: the opponent kicks off next.
class OwnGoalSetPlay : public SetPlay {
public:
    explicit OwnGoalSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

// After the opponent's goal: we kick off next.
class OpponentGoalSetPlay : public SetPlay {
public:
    explicit OpponentGoalSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
