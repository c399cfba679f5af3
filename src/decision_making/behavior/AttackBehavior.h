#ifndef DECISION_MAKING_BEHAVIOR_ATTACKBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_ATTACKBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/FarKickReceiver.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// A field player in play on. The one closest to the ball kicks it at the
// opponent goal, at its most open point (OpenGoalTarget), when a kick is
// worth it (isKickable), dribbles a ball within CLOSE_TO_BALL_DISTANCE
// otherwise, and walks to a ball farther off. Of the others, one walks to
// where a teammate's far kick will stop (FarKickReceiver); every other
// player holds its formation slot.
class AttackBehavior : public Behavior {
public:
    // m.
    static constexpr double CLOSE_TO_BALL_DISTANCE = 1.0;
    // m: nearer the opponent goal's centre than this a player with
    // teammates dribbles instead of kicking, until the ball is within the
    // standing kick's reach of the goal: then it shoots.
    static constexpr double NO_KICK_GOAL_DISTANCE = 5.0;
    // m: an upright opponent nearer than this leaves no time for a kick.
    static constexpr double KICK_CLEARANCE = 1.0;
    // m: a kick under way goes on while the nearest upright opponent is this
    // far, so that a keeper about KICK_CLEARANCE off does not switch the
    // player between kick and dribble every few steps.
    static constexpr double KICK_CLEARANCE_KEPT = 0.7;
    // m: a shot needs the ball at least this far in front of the goal line.
    static constexpr double SHOT_MIN_DEPTH = 0.3;

    explicit AttackBehavior(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;

    // Alone on the team: always. Else only when the nearest upright opponent
    // is at least KICK_CLEARANCE away (KICK_CLEARANCE_KEPT once kicking; with
    // no upright opponent known, not at all), and then: a shot when the ball
    // lies in front of the goal mouth within the standing kick's reach of the
    // goal; never otherwise near the goal, nor for players 4, 5, 7 and 8
    // (they keep the ball at their feet).
    bool isKickable(const modeling::Modeling &modeling) const;
    bool isCloseToBall(const modeling::Modeling &modeling) const;
    // Players who take no far kick while they have teammates: 4 and 5, and 7
    // and 8, whose robot type's far kick sends the ball under 2 m and falls,
    // where dribbling moves it on without a fall. They do shoot from near
    // the goal, with the standing kick.
    static bool keepsTheBall(int agentNumber);
    // Field frame, m: where the last kick was aimed.
    const tesmera_lib::math::Vector2<double> &getKickTarget() const { return kickTarget; }

    // continuing: the last behave kicked too; its target may be held.
    void kick(modeling::Modeling &modeling, bool continuing);
    void dribble(modeling::Modeling &modeling);
    void navigate(modeling::Modeling &modeling);
    void delaunayPositioningFunc(modeling::Modeling &modeling);
    // A player not at the ball: to meet a teammate's far kick, or to its
    // formation slot.
    void position(modeling::Modeling &modeling);

private:
    tesmera_lib::math::Vector2<double> kickTarget;
    // Whether the last behave chose the kick, and whether as a shot.
    bool kicking = false;
    bool shooting = false;
    FarKickReceiver receiver;
};

} // namespace behavior
} // namespace decision_making

#endif
