#ifndef DECISION_MAKING_POSITIONING_BASICDEFENSEPOSITIONING_H
#define DECISION_MAKING_POSITIONING_BASICDEFENSEPOSITIONING_H

#include <string>

#include "decision_making/positioning/DelaunayPositioning.h"
#include "decision_making/positioning/Positioning.h"
#include "representations/OtherPlayer.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace positioning {

// A defender's place while the opponent restarts play: the formation place
// (its own DelaunayPositioning, read at construction), and which opponent to
// look after and where to stand to mark it. Field frame, m.
class BasicDefensePositioning : public Positioning {
public:
    explicit BasicDefensePositioning(const std::string &folder = representations::TesmeraConstants::FORMATION_FOLDER);

    // The formation place of the play mode, heading 0.
    tesmera_lib::math::Pose2D getAgentPosition(const modeling::Modeling &modeling) override;

    // How urgently an opponent at position needs marking: its distance to
    // the ball over the field length plus its distance to our goal centre
    // over the field diagonal. Smaller is more urgent.
    static double urgency(const tesmera_lib::math::Vector2<double> &opponent,
                          const tesmera_lib::math::Vector2<double> &ball,
                          const tesmera_lib::math::Vector2<double> &ownGoal);
    // The rank-th most urgent of the world model's opponents (0 the most
    // urgent); equally urgent ones in the order of their uniform numbers.
    // With fewer opponents than rank + 1 it is the world model's placeholder
    // (not relevant, far off the field): callers check isRelevant().
    const representations::OtherPlayer &chooseOpponent(const modeling::Modeling &modeling, int rank) const;
    // Midway between the opponent and the ball; the ball itself when the
    // opponent is the one closest to the ball (it is about to play it).
    tesmera_lib::math::Vector2<double> chosenOpponentMarkingPosition(const modeling::Modeling &modeling,
                                                                     const representations::OtherPlayer &opponent) const;

private:
    DelaunayPositioning formation;
};

} // namespace positioning
} // namespace decision_making

#endif
