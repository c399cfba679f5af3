#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOSTATICPOSITION_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOSTATICPOSITION_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// Walks to this player's place in the team's formation for the ball where
// the world model has it, heading 0, through NavigateToPosition. The player
// on the ball's place (formation entry ON_BALL_ENTRY) stands ON_BALL_SETBACK
// metres behind it, so it does not walk into the ball. The formations are
// read when the behaviour is built (DelaunayPositioning says which errors end
// start-up). No factory gives no request.
class NavigateToStaticPosition : public Behavior {
public:
    static constexpr int ON_BALL_ENTRY = 9;
    static constexpr double ON_BALL_SETBACK = 0.75;

    explicit NavigateToStaticPosition(
        BehaviorFactory *factory = nullptr,
        const std::string &formationFolder = representations::TesmeraConstants::FORMATION_FOLDER);

    void behave(modeling::Modeling &modeling) override;
    // This player's place in the play mode's formation.
    tesmera_lib::math::Pose2D getStrategicPosition(const modeling::Modeling &modeling);
    // Where behave walks to: the default formation's entry of this player's
    // role, moved back for the player on the ball.
    tesmera_lib::math::Pose2D getTarget(const modeling::Modeling &modeling);

private:
    // The formation entry this player takes. Until the team agrees on roles
    // every player keeps the entry of its own number.
    static int roleOf(const modeling::Modeling &modeling);

    positioning::DelaunayPositioning positioning;
};

} // namespace behavior
} // namespace decision_making

#endif
