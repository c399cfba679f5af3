#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_BARRIERSETPLAYS_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_BARRIERSETPLAYS_H

#include "decision_making/behavior/set_play/SetPlay.h"

namespace decision_making {
namespace behavior {

// The dead balls the opponent restarts near the ball: the player closest to
// the ball blocks the way to our goal from the barrier point
// (SetPlay::goToBarrierPositioning), the others walk to their formation
// places. The five differ only in the play mode they serve.
class OpponentBarrierSetPlay : public SetPlay {
public:
    explicit OpponentBarrierSetPlay(BehaviorFactory *factory = nullptr) : SetPlay(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

class OpponentKickInSetPlay : public OpponentBarrierSetPlay {
public:
    using OpponentBarrierSetPlay::OpponentBarrierSetPlay;
};

class OpponentCornerKickSetPlay : public OpponentBarrierSetPlay {
public:
    using OpponentBarrierSetPlay::OpponentBarrierSetPlay;
};

class OpponentGoalKickSetPlay : public OpponentBarrierSetPlay {
public:
    using OpponentBarrierSetPlay::OpponentBarrierSetPlay;
};

class OpponentFreeKickSetPlay : public OpponentBarrierSetPlay {
public:
    using OpponentBarrierSetPlay::OpponentBarrierSetPlay;
};

class OpponentOffsideSetPlay : public OpponentBarrierSetPlay {
public:
    using OpponentBarrierSetPlay::OpponentBarrierSetPlay;
};

} // namespace behavior
} // namespace decision_making

#endif
