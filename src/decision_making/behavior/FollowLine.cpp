#include "decision_making/behavior/FollowLine.h"

#include <cmath>

#include "modeling/Modeling.h"
#include "representations/FinitePose.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

FollowLine::FollowLine(BehaviorFactory *factory)
    : Behavior(factory), lateralController(LATERAL_GAIN, LATERAL_LIMIT) {}

void FollowLine::setLine(double lineAngle, const Vector2<double> &linePoint) {
    angle = lineAngle;
    point = linePoint;
    a = -std::sin(angle);
    b = std::cos(angle);
    c = std::sin(angle) * point.x - std::cos(angle) * point.y;
}

double FollowLine::distanceTo(const Vector2<double> &p) const {
    return -(a * p.x + b * p.y + c);
}

void FollowLine::behave(modeling::Modeling &modeling) {
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    if (!representations::isFinitePose(self)) {
        movementRequest.reset();
        return;
    }
    const double sideways = lateralController.update(distanceTo(Vector2<double>(self.translationX, self.translationY)));
    const double forward = NavigationHelperParams::getDefaultParams(control::WalkMode::CONDUCT).maxForwardSpeed;
    // Along and across the line, turned into the robot's frame: the same
    // as (forward, sideways) once the robot faces along the line, and still
    // toward the line while it does not.
    const double turn = angle - self.psi;
    const Pose2D alongLine(0.0, forward * std::cos(turn) - sideways * std::sin(turn),
                           forward * std::sin(turn) + sideways * std::cos(turn));
    Pose2D command = navigationHelper.saturateWalkVelocity(alongLine, control::WalkMode::CONDUCT);
    command.psi = navigationHelper.controlAngle(angle, self.psi);
    movementRequest = walkRequestOrNone(command, control::WalkMode::CONDUCT);
}

} // namespace behavior
} // namespace decision_making
