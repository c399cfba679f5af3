#ifndef DECISION_MAKING_DECISIONMAKING_H
#define DECISION_MAKING_DECISIONMAKING_H

#include <memory>
#include <string>

#include "tesmera_lib/math/Pose2D.h"

namespace control {
class MovementRequest;
class LookRequest;
}

namespace modeling {
class Modeling;
}

namespace decision_making {

// What the decision stage hands to control and action each cycle. Every
// output may be empty: nothing to do, say or beam this cycle. The outputs
// are shared, so control and action may keep them past the next decide();
// a new decision replaces them and never changes one already handed out.
class DecisionMaking {
public:
    virtual ~DecisionMaking() = default;

    virtual void decide(modeling::Modeling &modeling) = 0;
    virtual std::shared_ptr<std::string> getSayMessage() = 0;
    virtual std::shared_ptr<control::LookRequest> getLookRequest() = 0;
    virtual std::shared_ptr<control::MovementRequest> getMovementRequest() = 0;
    virtual std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() = 0;
};

} // namespace decision_making

#endif
