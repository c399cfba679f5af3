#ifndef DECISION_MAKING_BEHAVIOR_DRIBBLEBALL_H
#define DECISION_MAKING_BEHAVIOR_DRIBBLEBALL_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/potential_field_navigation/SoccerPotentialField.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// Takes the ball toward the opponent goal with the feet. The way the ball
// should travel is a potential field at the ball: pulled by dipoles at the
// goal (so that it arrives from the front), pushed by the players near it
// and by the field's borders. The robot first walks round the ball until it
// stands behind it looking that way (APPROACH), then pushes it along the
// line (CONDUCT). Leaving CONDUCT needs larger errors than entering it, so
// small wobbles of the estimates do not make it switch back and forth. With
// an opponent close to the ball there is no time to circle: the robot walks
// straight onto the ball, until it is within PRESSED_CIRCLE_DISTANCE of it.
// The walk keeps 1 m clear of the opponent, so it stops short of a ball at
// the opponent's feet, as much as 0.75 m short for some bodies; from there it
// circles the ball and pushes it the field's way, which leads round the
// opponent.
class DribbleBall : public Behavior {
public:
    using Vector2 = tesmera_lib::math::Vector2<double>;

    static constexpr int APPROACH = 0;
    static constexpr int CONDUCT = 1;

    // m: the players this near the ball shape its way.
    static constexpr double OPPONENT_INFLUENCE_RADIUS = 2.0;
    static constexpr double TEAMMATE_INFLUENCE_RADIUS = 1.0;
    // m, half the width of the goal mouth.
    static constexpr double GOAL_HALF_WIDTH = 1.05;
    // m: within this of the goal centre the target slides behind the goal
    // line, and within DIPOLE_BOOST_DISTANCE it pulls three times as hard.
    static constexpr double GOAL_APPROACH_DISTANCE = 3.0;
    static constexpr double DIPOLE_BOOST_DISTANCE = 2.0;
    // rad: bearing (robot to ball) and heading errors from the dribble
    // direction to start conducting (20 and 40 degrees) and to stop (30 and
    // 60 degrees, and only farther than LEAVE_CONDUCT_DISTANCE from the ball).
    static constexpr double ENTER_BEARING_ERROR = 0.3490658503988659;
    static constexpr double ENTER_HEADING_ERROR = 0.6981317007977318;
    static constexpr double LEAVE_BEARING_ERROR = 0.5235987755982988;
    static constexpr double LEAVE_HEADING_ERROR = 1.0471975511965976;
    static constexpr double LEAVE_CONDUCT_DISTANCE = 0.1;
    // m: an opponent this near the ball makes the robot go straight for it.
    static constexpr double PRESSING_DISTANCE = 0.9;
    // m: nearer the ball than this a pressed robot circles it all the same:
    // everywhere the attack dribbles (AttackBehavior::CLOSE_TO_BALL_DISTANCE).
    static constexpr double PRESSED_CIRCLE_DISTANCE = 1.0;
    // m: beyond this x, and off the goal mouth, the ball is in a corner,
    // where walking round it is always worth it.
    static constexpr double CORNER_X = 13.0;

    explicit DribbleBall(BehaviorFactory *factory = nullptr);

    void behave(modeling::Modeling &modeling) override;

    // The field's direction at ball (field frame, unnormalised); stored.
    Vector2 calculateDribbleDirection(const Vector2 &ball, const modeling::Modeling &modeling);
    const Vector2 &getDribbleDirection() const { return dribbleDirection; }
    int getState() const { return state; }
    // The objects of the last calculation, for those who check its build.
    const potential_field_navigation::SoccerPotentialField &getField() const { return field; }

private:
    void drawDebug(const modeling::Modeling &modeling, const Vector2 &ball, double direction) const;

    int state = APPROACH;
    Vector2 dribbleDirection;
    potential_field_navigation::SoccerPotentialField field;
};

} // namespace behavior
} // namespace decision_making

#endif
