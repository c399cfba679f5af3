#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOPOSITION_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOPOSITION_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// Walks to a field pose (m, rad). Far from it the potential-field navigation
// walks around the players; close to it (the "normal" set's
// close_distance_threshold, 1 m for the goalkeeper) a pose controller
// settles: its speed is the "sprint" set's velocity_gain times the distance,
// so it slows down instead of overshooting, and within ARRIVAL_DISTANCE it
// only turns to the target heading. Once close, it stays close until the
// target is HYSTERESIS times the threshold away. Without a factory it uses
// the pose controller at any distance. An own pose or target that is not
// finite gives no request.
class NavigateToPosition : public Behavior {
public:
    static constexpr double ARRIVAL_DISTANCE = 0.03;
    static constexpr double GOALIE_CLOSE_DISTANCE = 1.0;
    static constexpr double HYSTERESIS = 1.5;
    // Translational speed of precise mode, m/s.
    static constexpr double PRECISE_SPEED_LIMIT = 0.2;
    // The gain when the sprint set gives none, 1/s.
    static constexpr double FALLBACK_VELOCITY_GAIN = 1.0;

    explicit NavigateToPosition(BehaviorFactory *factory = nullptr);

    void behave(modeling::Modeling &modeling) override;
    // minimumSpeed (m/s): the pose controller walks at least this fast until
    // it arrives, for callers that must not dawdle. A floor above about
    // velocity_gain * threshold brings the overshoot back.
    void behave(modeling::Modeling &modeling, double minimumSpeed);

    // No speed floor for the one-argument behave (the threshold always
    // follows the "normal" set).
    virtual void configureUsingDefaultParams();
    // Precise mode's speed back to PRECISE_SPEED_LIMIT.
    virtual void configurePreciseModeParams();
    virtual void setTarget(const tesmera_lib::math::Pose2D &target);
    // For the next behave only: slow (PRECISE_SPEED_LIMIT) with the precise walk.
    void setPreciseMode(bool precise) { preciseMode = precise; }
    // Forwards to NavigationHelper::setParameters (turn rate in degrees per
    // second); the next saturation reloads its own set.
    void setNavigationHelperParams(double maxForwardSpeed, double maxBackwardSpeed, double maxSideSpeed,
                                   double maxAngularSpeedDegrees, double angleBandwidth);

    const tesmera_lib::math::Pose2D &getTarget() const { return target; }
    bool isClose() const { return close; }
    // The threshold in use for the agent (m).
    double getCloseDistanceThreshold(int agentNumber) const;

private:
    void navigate(modeling::Modeling &modeling, double minimumSpeed);
    // The settling velocity toward the target from the own pose.
    tesmera_lib::math::Pose2D controlPose(const tesmera_lib::math::Pose2D &self, double minimumSpeed);

    tesmera_lib::math::Pose2D target;
    double minimumCommandNorm = 0.0;
    bool close = false;
    bool preciseMode = false;
    double preciseSpeedLimit = PRECISE_SPEED_LIMIT;
    NavigationHelper navigationHelper;
};

} // namespace behavior
} // namespace decision_making

#endif
