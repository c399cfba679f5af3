#ifndef DECISION_MAKING_BEHAVIOR_POTENTIALFIELDNAVIGATION_H
#define DECISION_MAKING_BEHAVIOR_POTENTIALFIELDNAVIGATION_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "decision_making/behavior/potential_field_navigation/SoccerPotentialField.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// Walks toward a field point around the players near the robot: the
// direction of a potential field pulled by the target and pushed and swirled
// by every player within its influence radius. The robot turns toward the
// direction and walks along it at the "sprint" set's limits. Near the
// opponent goal the player on the ball ignores opponents, so as not to be
// pushed off a chance. An own pose that is not finite gives no request.
class PotentialFieldNavigation : public Behavior {
public:
    using Vector2 = tesmera_lib::math::Vector2<double>;

    // m.
    static constexpr double OPPONENT_INFLUENCE_RADIUS = 1.0;
    static constexpr double TEAMMATE_INFLUENCE_RADIUS = 0.5;
    // Around the opponent goal centre, m.
    static constexpr double GOAL_NEIGHBOURHOOD = 3.0;

    explicit PotentialFieldNavigation(
        BehaviorFactory *factory = nullptr,
        const potential_field_navigation::PotentialFieldParameters &parameters =
            potential_field_navigation::PotentialFieldParameters());

    void behave(modeling::Modeling &modeling) override;

    void setTarget(const Vector2 &newTarget) { target = newTarget; }
    const Vector2 &getTarget() const { return target; }
    // The direction of the last calculation, unnormalised.
    const Vector2 &getFieldDirection() const { return fieldDirection; }
    // The field's direction at point toward the target; stored.
    Vector2 calculateFieldDirection(const Vector2 &point, const modeling::Modeling &modeling);

private:
    NavigationHelper navigationHelper;
    Vector2 fieldDirection;
    Vector2 target;
    potential_field_navigation::SoccerPotentialField field;
};

} // namespace behavior
} // namespace decision_making

#endif
