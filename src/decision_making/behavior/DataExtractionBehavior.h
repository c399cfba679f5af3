#ifndef DECISION_MAKING_BEHAVIOR_DATAEXTRACTIONBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_DATAEXTRACTIONBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/KickBehavior.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// A tool for collecting kick data: approaches the ball and kicks it toward
// the target again and again, timing the approach and the wait between
// kicks. Kicks as the kick behaviour does, with looser positioning (1 m for
// both the approach and the kick distance, so it fine-positions only to
// turn) and a wider circle for far kicks; its own data state cycles
//   KICKING → SETTLING (ball gone) → RETURNING → WAITING (near the ball) → KICKING.
// The timings stay in the behaviour (getKickTime, getWaitTime). Nothing in
// the player's decisions runs it.
class DataExtractionBehavior : public Behavior {
public:
    static constexpr int KICKING = 0;
    static constexpr int WAITING = 1;
    static constexpr int RETURNING = 2;
    static constexpr int SETTLING = 3;

    static constexpr double LONG_DISTANCE_OFFSET = 1.0; // m
    static constexpr double BEST_POSITION_DIFF = 1.0;   // m
    static constexpr double CIRCLE_BALL_RATIO = 0.85;
    // m, the ball counts as gone (kicked) beyond this distance, and as
    // reached again within it.
    static constexpr double BALL_LEFT_DISTANCE = 1.5;
    // m, while waiting a ball this far away is walked to again.
    static constexpr double BALL_LOST_DISTANCE = 1.8;
    static constexpr double MAX_WAIT_TIME = 8.5; // s
    // Cycles in a row in a kick or settling state before the next kick.
    static constexpr int KICK_READY_CYCLES = 4;
    // Cycles the robot settles after the ball left before it walks back.
    static constexpr int SETTLE_CYCLES = 100;
    static constexpr double CYCLE_TIME = 0.02; // s

    explicit DataExtractionBehavior(BehaviorFactory *factory = nullptr);

    void setTarget(const tesmera_lib::math::Vector2<double> &target) { kick.setTarget(target); }
    void behave(modeling::Modeling &modeling) override;

    int getDataState() const { return dataState; }
    int getState() const { return kick.getState(); }
    double getKickTime() const { return kickTimer; }
    double getWaitTime() const { return waitTimer; }
    const KickBehavior &getKick() const { return kick; }

private:
    void changeDataState(double distanceToBall);

    KickBehavior kick;
    int dataState = KICKING;
    int kickStateCounter = 0;
    double waitTimer = 0.0;
    double kickTimer = 0.0;
};

} // namespace behavior
} // namespace decision_making

#endif
