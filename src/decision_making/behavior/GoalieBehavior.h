#ifndef DECISION_MAKING_BEHAVIOR_GOALIEBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_GOALIEBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector3.h"

namespace decision_making {
namespace behavior {

// The goalkeeper in play: guards the goal mouth from a point that slides
// sideways with the ball, walks to a ball that comes within 2 m of the goal,
// and clears it toward the centre spot when it lies still at its feet with
// no opponent near the goal for a second, and always in the own goal kick.
// The state is re-chosen every cycle before it acts.
class GoalieBehavior : public Behavior {
public:
    static constexpr int KEEP = 0;
    static constexpr int HOCKEY = 1;
    static constexpr int LONG_KICK = 3;
    static constexpr int GO_TO_BALL = 4;
    static constexpr int POSITION = 5;

    // m, a ball this near the goal centre is fetched.
    static constexpr double GO_TO_BALL_DISTANCE = 2.0;
    // m, the guard point's distance from the goal centre toward the ball,
    // and how far in front of the goal line the keeper stands.
    static constexpr double GUARD_RADIUS = 1.05;
    static constexpr double GUARD_FORWARD_OFFSET = 0.3;
    // Clearing needs the ball within KICK_REACH (m) moving slower than
    // KICK_BALL_SPEED (m/s), and the opponent nearest the ball at least
    // CALM_DISTANCE (m) from the goal for more than CALM_CYCLES - 1 cycles.
    static constexpr double KICK_REACH = 0.5;
    static constexpr double KICK_BALL_SPEED = 0.2;
    static constexpr double CALM_DISTANCE = 5.0;
    static constexpr int CALM_CYCLES = 50;

    explicit GoalieBehavior(BehaviorFactory *factory = nullptr);

    void behave(modeling::Modeling &modeling) override;

    int getState() const { return state; }
    // Field frame: where the keeper guards from for this ball.
    tesmera_lib::math::Pose2D calculatePosition(const modeling::Modeling &modeling) const;
    bool ownTeamIsUnderAttack() const { return calmCounter < CALM_CYCLES; }

private:
    void calculateParameters(const modeling::Modeling &modeling);
    void changeStates(const modeling::Modeling &modeling);
    void perform(modeling::Modeling &modeling);
    bool evaluateLongKick(const modeling::Modeling &modeling) const;
    bool shouldGoToBall(const modeling::Modeling &modeling) const;

    int state = POSITION;
    tesmera_lib::math::Vector3<double> ownGoalCentre;
    double ballToGoal = 0.0;
    double selfToBall = 0.0;
    double opponentToGoal = 0.0;
    int calmCounter = 0;
};

} // namespace behavior
} // namespace decision_making

#endif
