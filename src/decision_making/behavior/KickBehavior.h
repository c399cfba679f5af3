#ifndef DECISION_MAKING_BEHAVIOR_KICKBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_KICKBEHAVIOR_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/kick_behavior/KickManager.h"
#include "decision_making/behavior/kick_behavior/KickParameters.h"
#include "representations/RobotType.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// Sends the ball toward a target with a keyframe kick: picks the kick, works
// out the pose to kick from, walks there and plays the kick. Each behave
// re-derives the state from the geometry:
//   APPROACH          farther than LONG_DISTANCE_OFFSET from the kick pose:
//                     walk to the ball, or beside it when it lies behind;
//   CIRCLE            near, but the robot is not on the kick side of the
//                     ball: circle the ball (walk mode CIRCLE), never nearer
//                     than MIN_CIRCLE_RADIUS, so that the feet stay clear of it;
//   FINE_POSITIONING  on the kick side, but farther than BEST_POSITION_DIFF
//                     from the kick pose or turned more than
//                     KICK_HEADING_TOLERANCE from its heading: walk onto it;
//                     once here the bearing test no longer sends the robot
//                     back to circling;
//   KICK              on the pose: ask for the kick. The kick is asked for
//                     again every cycle for KICK_HOLD_TIME, whatever the
//                     estimates' jitter says, until the ball moves: a walk
//                     finishes its step before a kick starts, and a request
//                     given up within that step would be lost.
//                     In the first SET_PIECE_PAUSE of our kick-in, corner,
//                     goal kick or free kick the robot stays in
//                     FINE_POSITIONING instead: the server undoes any touch
//                     of that first second (it puts the ball back and moves
//                     the kicker away).
// Own pose, ball or target not finite: no request and the state is kept.
// Without a factory only the kick itself is requested.
class KickBehavior : public Behavior {
public:
    static constexpr int APPROACH = 0;
    static constexpr int CIRCLE = 1;
    static constexpr int FINE_POSITIONING = 2;
    static constexpr int KICK = 3;

    // m, the distance to the kick pose below which the robot stops walking
    // at the ball and positions itself.
    static constexpr double LONG_DISTANCE_OFFSET = 0.6;
    // m and rad (10 degrees): how near the kick pose, and how near its
    // heading, the robot must stand to kick. The page sends the ball where
    // it should only from its pose.
    static constexpr double BEST_POSITION_DIFF = 0.06;
    static constexpr double KICK_HEADING_TOLERANCE = 0.17453292519943295;
    // The circling radius over the distance of the kick pose from the ball,
    // and the smallest circling radius (m).
    static constexpr double CIRCLE_BALL_RATIO = 0.75;
    static constexpr double MIN_CIRCLE_RADIUS = 0.3;
    // rad, largest angle at the ball between the robot and the kick pose
    // that counts as being on the kick side.
    static constexpr double BEARING_TOLERANCE = 0.05;
    // s, how long a kick once asked for is asked for again, and m, how far
    // the ball may move in that time before the kick counts as played.
    static constexpr double KICK_HOLD_TIME = 1.0;
    static constexpr double KICKED_BALL_DISTANCE = 0.1;
    // s: the server's pause of 1 s, and two cycles of the play mode reaching
    // the model late.
    static constexpr double SET_PIECE_PAUSE = 1.1;
    // Passing a ball that lies behind, the robot aims this many circle radii
    // to its side.
    static constexpr double PASSING_SIDE_OFFSET = 1.3;
    // The circle's angle window (degrees) and approach band (m).
    static constexpr double CIRCLE_ANGLE_WINDOW_DEGREES = 30.0;
    static constexpr double CIRCLE_APPROACH_BAND = 0.4;
    // m/s, slowest translation while circling and fine positioning.
    static constexpr double MINIMUM_SPEED = 0.1;

    // The distances that switch the states, and whether fine positioning
    // walks in precise mode; the kick data collector tunes them.
    struct Tolerances {
        double longDistanceOffset = LONG_DISTANCE_OFFSET;
        double bestPositionDiff = BEST_POSITION_DIFF;
        double circleBallRatio = CIRCLE_BALL_RATIO;
        bool preciseFinePositioning = false;
    };

    explicit KickBehavior(BehaviorFactory *factory = nullptr);
    KickBehavior(BehaviorFactory *factory, const Tolerances &tolerances);

    // Field frame, m; kept until changed.
    void setTarget(const tesmera_lib::math::Vector2<double> &target) { this->target = target; }
    void behave(modeling::Modeling &modeling) override;

    int getState() const { return state; }
    const kick_behavior::KickParameters &getKickParameters() const { return kickParameters; }
    double getKickCostValue() const { return 0.0; }
    const tesmera_lib::math::Vector2<double> &getTarget() const { return target; }
    // Field frame: where and how to stand for the kick.
    const tesmera_lib::math::Pose2D &getDesiredPose() const { return desiredPose; }
    // The kick pose relative to the ball, m.
    const tesmera_lib::math::Vector2<double> &getRelativeKickPosition() const { return relativeKickPosition; }
    // m, the radius the factory's CircleBall was last rebuilt with.
    double getCircleRadius() const { return circleRadius; }
    std::shared_ptr<kick_behavior::Kick> getCurrentKick() const { return currentKick; }

private:
    // The kicks placed for the body the player's uniform number fields.
    void fitKicksTo(int agentNumber);
    void setKick(const tesmera_lib::math::Pose2D &ball);
    void updateState(const tesmera_lib::math::Pose2D &self, const tesmera_lib::math::Pose2D &ball);
    // mayKick: false keeps a robot on the pose in FINE_POSITIONING.
    void findState(const tesmera_lib::math::Pose2D &self, const tesmera_lib::math::Pose2D &ball, double now,
                   bool mayKick);
    bool holdsKick(const tesmera_lib::math::Pose2D &ball, double now) const;
    void act(modeling::Modeling &modeling, const tesmera_lib::math::Pose2D &self,
             const tesmera_lib::math::Pose2D &ball);

    Tolerances tolerances;
    kick_behavior::KickManager kickManager;
    representations::RobotType::ROBOT_TYPE robotType = representations::RobotType::TYPE_0;
    kick_behavior::KickParameters kickParameters;
    tesmera_lib::math::Vector2<double> target;
    int state = CIRCLE;
    tesmera_lib::math::Pose2D desiredPose;
    tesmera_lib::math::Vector2<double> relativeKickPosition;
    double circlingDirection = 0.0;
    tesmera_lib::math::Pose2D relativePoseToBall;
    double circleRadius = 0.0;
    std::shared_ptr<kick_behavior::Kick> currentKick;
    // When the kick was first asked for (s, world time), and where the ball
    // lay then; negative while no kick is held.
    double kickAskedAt = -1.0;
    tesmera_lib::math::Pose2D ballAtKick;
};

} // namespace behavior
} // namespace decision_making

#endif
