#ifndef DECISION_MAKING_POSITIONING_DELAUNAYPOSITIONING_H
#define DECISION_MAKING_POSITIONING_DELAUNAYPOSITIONING_H

#include <string>
#include <vector>

#include "decision_making/positioning/DelaunayFormationFactory.h"
#include "decision_making/positioning/Positioning.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/geometry/delaunay/Vector2D.h"

namespace decision_making {
namespace positioning {

// Formation positions for the world model's ball: the formation is chosen by
// our play mode (own corner kick, own goal kick, the opponent's goal kick;
// the default one otherwise). The formations are read once, at construction
// (see DelaunayFormationFactory for the errors).
class DelaunayPositioning : public Positioning {
public:
    explicit DelaunayPositioning(const std::string &folder = representations::TesmeraConstants::FORMATION_FOLDER);

    // The agent's place in the play mode's formation, heading 0; its own pose
    // when its number is not 1 to 11.
    tesmera_lib::math::Pose2D getAgentPosition(const modeling::Modeling &modeling) override;
    // All eleven places of the default formation, whatever the play mode;
    // entry n - 1 is player n's.
    virtual std::vector<tesmera_lib::geometry::Vector2D> getTeamPosition(const modeling::Modeling &modeling);

    // The formation of a play mode (RelativePlayMode).
    static DelaunayFormationFactory::Slot slotFor(int playMode);
    const DelaunayFormationFactory &getFactory() const { return factory; }

private:
    DelaunayFormationFactory factory;
};

} // namespace positioning
} // namespace decision_making

#endif
