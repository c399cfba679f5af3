#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_MARKINGSYSTEM_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_MARKINGSYSTEM_H

#include <string>
#include <vector>

#include "decision_making/positioning/DelaunayPositioning.h"
#include "representations/OtherPlayer.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/math/Vector2.h"
#include "tesmera_lib/math/Vector3.h"

namespace modeling {
class Modeling;
}

namespace decision_making {
namespace positioning {
namespace role_assignment {

// This player's proposal of who takes which role: the default formation's
// eleven slots for the ball where the world model has it, one of them turned
// into marking the opponent nearest the ball, shared out among the players
// by SCRAMByMMDR. The proposal goes to the world model
// (updateMyRoleAssignmentVector), which the team message carries and the
// vote (VotingSystem) counts.
//
// Role ids: 0 ... 10 the formation slots (0 the keeper's), 10 + an
// opponent's uniform number marking that opponent.
class MarkingSystem : public DelaunayPositioning {
public:
    static constexpr int TEAM_SIZE = 11;
    // A marker stands this far (m) from its opponent, on the way to our goal.
    static constexpr double MARKING_DISTANCE = 1.5;
    // The slots a marking role never replaces: 9, the player on the ball's
    // (NavigateToStaticPosition), and 6. Slot 1 may be replaced.
    static constexpr int KEPT_SLOTS[] = {6, 9};

    explicit MarkingSystem(const std::string &folder = representations::TesmeraConstants::FORMATION_FOLDER);

    // The opponents to mark, also kept in getOpponentToMark(): the relevant
    // opponent closest to the ball when it stands inside the field, so none
    // or one. The records are the world model's, valid until its next update.
    std::vector<const representations::OtherPlayer *> decideWhoMarks(const modeling::Modeling &modeling);
    std::vector<const representations::OtherPlayer *> getOpponentToMark() const { return opponentsToMark; }

    // Computes this player's proposal, stores it in the world model and
    // returns it: entry i is the role of player i + 1. The players the
    // world model knows (itself and its relevant teammates) are assigned
    // among all eleven targets; a player it does not know takes a role left
    // over, in number order, lowest role first. Whoever gets slot 0 swaps
    // with player 1: the goalkeeper keeps goal.
    std::vector<int> selectRolesAndAssign(modeling::Modeling &modeling);

    // Where a marker of the opponent stands: MARKING_DISTANCE from it toward
    // our goal's centre (on the opponent itself when it stands there).
    static tesmera_lib::math::Vector2<double> markingPoint(const representations::OtherPlayer &opponent,
                                                           const tesmera_lib::math::Vector3<double> &ownGoal);
    // Strictly inside the touch and goal lines.
    static bool isInsideField(const representations::OtherPlayer &player);

private:
    std::vector<const representations::OtherPlayer *> opponentsToMark;
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
