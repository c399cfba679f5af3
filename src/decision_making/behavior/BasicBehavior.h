#ifndef DECISION_MAKING_BEHAVIOR_BASICBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_BASICBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// A plain outfield policy (no role runs it): get behind the ball on the
// line from the ball to the opponent goal, then push the ball along that
// line; within SHOOT_DISTANCE of the goal, play the ZMP kick once standing
// right at the ball. A ball met from
// the front is passed at a safe distance to the side first. Distances are
// to the pose behind the ball, with hysteresis between the states.
class BasicBehavior : public Behavior {
public:
    enum State {
        FORMATION = 0,   // far off: hold the formation slot
        GO_BEHIND = 1,   // walk to the pose behind the ball
        GO_SAFE = 2,     // the ball lies behind: pass it on the side first
        ALIGN = 3,       // behind the ball but turned off the goal: settle
        CONDUCT = 4,     // push the ball toward the goal
        KICK = 5,        // at the kicking pose, aligned: kick
    };

    // m: the robot's reach round its centre; the pose behind the ball lies
    // this far behind it.
    static constexpr double AGENT_RADIUS = 0.4;
    // rad (10 degrees): heading error that still counts as aligned, and the
    // angle by which the safe pose is swung off the line.
    static constexpr double SAFE_ANGLE_DISPLACEMENT = 0.17453292519943295;
    // m, distances to the pose behind the ball.
    static constexpr double FORMATION_DISTANCE = 2.0;   // beyond: formation
    static constexpr double CONDUCT_LEAVE_DISTANCE = 1.2;
    static constexpr double CONDUCT_DISTANCE = 0.8;
    static constexpr double ALIGN_DISTANCE = 0.4;
    // m, to the kicking pose.
    static constexpr double KICK_DISTANCE = 0.2;
    // m, how far behind the ball the kicking pose lies.
    static constexpr double KICK_OFFSET = 0.18;
    // m, ball to the opponent goal centre: nearer, it is shot, farther it
    // is conducted.
    static constexpr double SHOOT_DISTANCE = 6.0;

    explicit BasicBehavior(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;

    int getState() const { return state; }
    const tesmera_lib::math::Pose2D &getBehindBallPose() const { return behindBallPose; }
    const tesmera_lib::math::Pose2D &getSafePose() const { return safePose; }
    const tesmera_lib::math::Pose2D &getKickingPose() const { return kickingPose; }

private:
    void computePoses(const modeling::Modeling &modeling);
    void changeState(const modeling::Modeling &modeling);
    void act(modeling::Modeling &modeling);

    tesmera_lib::math::Pose2D behindBallPose;
    tesmera_lib::math::Pose2D safePose;
    tesmera_lib::math::Pose2D kickingPose;
    double distanceToBehindBall = 0.0;
    double angleError = 0.0;
    int state = FORMATION;
};

} // namespace behavior
} // namespace decision_making

#endif
