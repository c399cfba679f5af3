#ifndef DECISION_MAKING_BEHAVIOR_CIRCLEBALL_H
#define DECISION_MAKING_BEHAVIOR_CIRCLEBALL_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// Walks round the ball, facing it, to the pose behind it that looks along
// the dribble direction. While the ball is within the angle window ahead,
// it closes the distance to the circle's radius; within the approach band
// of the circle it also steps sideways round the ball. Otherwise it only
// turns toward the ball. An own pose or ball that is not finite gives no
// request.
class CircleBall : public Behavior {
public:
    // The factory's circle: radius m, window degrees, band m.
    static constexpr double DEFAULT_RADIUS = 0.2;
    static constexpr double DEFAULT_ANGLE_WINDOW_DEGREES = 30.0;
    static constexpr double DEFAULT_APPROACH_BAND = 0.4;
    // Radial and tangential speed per metre of error, 1/s.
    static constexpr double RADIAL_GAIN = 2.0;
    static constexpr double TANGENTIAL_GAIN = 2.0;

    explicit CircleBall(BehaviorFactory *factory = nullptr, double radius = DEFAULT_RADIUS,
                        double angleWindowDegrees = DEFAULT_ANGLE_WINDOW_DEGREES,
                        double approachBand = DEFAULT_APPROACH_BAND);

    void behave(modeling::Modeling &modeling) override;
    // Stretches a translational command shorter than minimumSpeed (m/s) to
    // it; a zero one stays zero.
    void behave(modeling::Modeling &modeling, double minimumSpeed);

    void setCircleRadius(double radius) { this->radius = radius; }
    // rad, field frame.
    void setDribbleDirection(double direction) { dribbleDirection = direction; }
    double getRadius() const { return radius; }
    double getDribbleDirection() const { return dribbleDirection; }
    // The pose behind the ball (field frame), facing the dribble direction.
    tesmera_lib::math::Pose2D getCircleBallPose(const tesmera_lib::math::Pose2D &ball) const;

private:
    double radius;
    double angleWindow;
    double approachBand;
    double dribbleDirection = 0.0;
    NavigationHelper navigationHelper;
};

} // namespace behavior
} // namespace decision_making

#endif
