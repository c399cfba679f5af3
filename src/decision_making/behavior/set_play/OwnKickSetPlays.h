#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_OWNKICKSETPLAYS_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_OWNKICKSETPLAYS_H

#include "decision_making/behavior/set_play/SetPlay.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// The dead balls we restart: one player kicks with the factory's
// KickBehavior, the others walk to their formation places. Targets are in
// the field frame, m.

// Kick-off: the centre forward (KICKER) kicks, whoever is closest, toward
// the wing at TARGET; nobody else may touch the ball first anyway.
class OwnKickOffSetPlay : public SetPlay {
public:
    static constexpr int KICKER = 10;
    static const tesmera_lib::math::Vector2<double> TARGET;

    explicit OwnKickOffSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

// Kick-in: the closest player kicks, deep in their half (ball x above
// PASS_BEYOND_X) to the receiver point, where the second closest walks,
// elsewhere at their goal centre.
class OwnKickInSetPlay : public SetPlay {
public:
    // m
    static constexpr double PASS_BEYOND_X = 7.0;

    explicit OwnKickInSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

// Corner kick: the closest player crosses to CROSS_SETBACK m in front of
// their goal centre.
class OwnCornerKickSetPlay : public SetPlay {
public:
    // m
    static constexpr double CROSS_SETBACK = 1.5;

    explicit OwnCornerKickSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

// Free kick (direct or not): the closest player shoots at their goal centre.
class OwnFreeKickSetPlay : public SetPlay {
public:
    explicit OwnFreeKickSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

// The opponent was offside: as a free kick.
class OwnOffsideSetPlay : public SetPlay {
public:
    explicit OwnOffsideSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
