#ifndef DECISION_MAKING_BEHAVIOR_FOLLOWLINE_H
#define DECISION_MAKING_BEHAVIOR_FOLLOWLINE_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "tesmera_lib/control/PController.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// Walks along a field line at the "conduct" set's forward speed, facing
// along it, stepping sideways onto it in proportion to the distance off it.
// The line stays until set again.
class FollowLine : public Behavior {
public:
    // Sideways speed per metre off the line, 1/s, and its bound, m/s (the
    // saturation limits it further).
    static constexpr double LATERAL_GAIN = 6.283185307179586;
    static constexpr double LATERAL_LIMIT = 10.0;

    explicit FollowLine(BehaviorFactory *factory = nullptr);

    void behave(modeling::Modeling &modeling) override;
    // The line through point (m) in direction angle (rad, field frame).
    virtual void setLine(double angle, const tesmera_lib::math::Vector2<double> &point);

    // Signed distance (m) of a point to the line: positive on its right,
    // negative on its left, looking along the line.
    double distanceTo(const tesmera_lib::math::Vector2<double> &point) const;
    double getAngle() const { return angle; }

private:
    double angle = 0.0;
    tesmera_lib::math::Vector2<double> point;
    // a x + b y + c = 0, (a, b) the unit normal to the line's left.
    double a = 0.0;
    double b = 1.0;
    double c = 0.0;
    tesmera_lib::control::PController lateralController;
    NavigationHelper navigationHelper;
};

} // namespace behavior
} // namespace decision_making

#endif
