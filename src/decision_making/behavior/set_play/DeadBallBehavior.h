#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_DEADBALLBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_DEADBALLBEHAVIOR_H

#include <memory>
#include <string>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/positioning/BasicDefensePositioning.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// A second dead-ball policy, self-contained (its own formations, read at
// construction), which the factory keeps beside SetPlay; no role runs it.
// By play mode (RelativePlayMode):
//   0, 13, 14         the BeamBehavior's beam request, no movement;
//   1                 the closest kicks KICK_OFF_SIDE_OFFSET m right of their
//                     goal centre, the others to the formation capped at 0;
//   2                 formation capped at -1; 12 and 19 capped at 0;
//   3, 17, 18         nothing;
//   4, 6, 10, 15      the closest kicks at their goal centre, the others to
//                     the formation; 8 everybody to the formation;
//   other modes       the closest to the barrier point, the others to the
//                     basic defensive place.
// Each behave starts from no movement request; the beam request is kept
// only in the beaming modes (the server refuses beams otherwise). Without a
// factory nothing is run.
class DeadBallBehavior : public Behavior {
public:
    // m, below their goal centre's y for the kick-off.
    static constexpr double KICK_OFF_SIDE_OFFSET = 5.0;
    // m, how far behind the cap midfielders (6 to 8) and forwards (9 and up)
    // stay; players 1 to 5 are not capped.
    static constexpr double MIDFIELD_CAP_MARGIN = 2.3;
    static constexpr double FORWARD_CAP_MARGIN = 1.5;

    explicit DeadBallBehavior(BehaviorFactory *factory = nullptr,
                              const std::string &formationFolder = representations::TesmeraConstants::FORMATION_FOLDER);

    void behave(modeling::Modeling &modeling) override;
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() const { return beamRequest; }

    // A formation x limited for the player to at most limit less its margin.
    static double capX(int agentNumber, double x, double limit);

private:
    void goToCappedFormation(modeling::Modeling &modeling, double limit);
    void walkTo(modeling::Modeling &modeling, const tesmera_lib::math::Pose2D &target);
    void kickToward(modeling::Modeling &modeling, const tesmera_lib::math::Vector2<double> &target);

    positioning::DelaunayPositioning formation;
    positioning::BasicDefensePositioning defense;
    std::shared_ptr<tesmera_lib::math::Pose2D> beamRequest;
};

} // namespace behavior
} // namespace decision_making

#endif
