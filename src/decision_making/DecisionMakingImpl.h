#ifndef DECISION_MAKING_DECISIONMAKINGIMPL_H
#define DECISION_MAKING_DECISIONMAKINGIMPL_H

#include "decision_making/DecisionMaking.h"

namespace decision_making {

// The decision core. Until roles and behaviours exist it requests nothing:
// no movement, no look, no team message and no beam.
class DecisionMakingImpl : public DecisionMaking {
public:
    void decide(modeling::Modeling &modeling) override;
    std::shared_ptr<control::MovementRequest> getMovementRequest() override;
    std::shared_ptr<control::LookRequest> getLookRequest() override;
    std::shared_ptr<std::string> getSayMessage() override;
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() override;

private:
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<control::LookRequest> lookRequest;
    std::shared_ptr<std::string> sayMessage;
    std::shared_ptr<tesmera_lib::math::Pose2D> beamRequest;
};

} // namespace decision_making

#endif
