#ifndef DECISION_MAKING_POSITIONING_POSITIONING_H
#define DECISION_MAKING_POSITIONING_POSITIONING_H

#include "tesmera_lib/math/Pose2D.h"

namespace modeling {
class Modeling;
}

namespace decision_making {
namespace positioning {

// Where the agent should stand now, in the field frame.
class Positioning {
public:
    virtual ~Positioning() = default;

    virtual tesmera_lib::math::Pose2D getAgentPosition(const modeling::Modeling &modeling) = 0;
};

} // namespace positioning
} // namespace decision_making

#endif
