#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOSTATICPOSITION_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOSTATICPOSITION_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// Walks to the place of this player's role in the team's voted role vector
// (WorldModel::getSynchronizedRoleAssignmentVector), heading 0, through
// NavigateToPosition. A formation slot's place is the default formation's
// entry for the ball where the world model has it; the player on the ball's
// slot (ON_BALL_ENTRY) stands ON_BALL_SETBACK metres behind it, so it does
// not walk into the ball. A marking role (10 + an opponent's uniform number)
// stands between that opponent and our goal (MarkingSystem::markingPoint)
// while the opponent is relevant and inside the field, and stays where it
// is otherwise. The formations are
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
    // Where behave walks to, for this player's role.
    tesmera_lib::math::Pose2D getTarget(const modeling::Modeling &modeling);

    // This player's entry of the voted role vector; the slot of its own
    // number when the vector has no entry for it.
    static int roleOf(const modeling::Modeling &modeling);

private:
    tesmera_lib::math::Pose2D markingTarget(const modeling::Modeling &modeling, int opponentNumber) const;

    positioning::DelaunayPositioning positioning;
};

} // namespace behavior
} // namespace decision_making

#endif
