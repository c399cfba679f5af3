#ifndef MOTION_LAB_SCRIPTEDDECISIONMAKING_H
#define MOTION_LAB_SCRIPTEDDECISIONMAKING_H

#include <memory>
#include <optional>
#include <string>

#include "control/LookRequest.h"
#include "decision_making/DecisionMaking.h"
#include "tesmera_lib/math/Pose2D.h"

namespace motion_lab {

// Decision making with the decisions taken out: the trial sets the movement
// request, and the agent's control stage gets exactly that, every cycle,
// until the trial sets another; likewise where the head looks. It never
// speaks or beams. A trial that measures decisions hands the cycle to a
// decision core instead, until it scripts again.
class ScriptedDecisionMaking : public decision_making::DecisionMaking {
public:
    void decide(modeling::Modeling &modeling) override;
    std::shared_ptr<control::MovementRequest> getMovementRequest() override;
    std::shared_ptr<control::LookRequest> getLookRequest() override;
    std::shared_ptr<std::string> getSayMessage() override;
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() override;

    // From the next cycle on, the core decides and its outputs go to control
    // and action; any scripted request below takes the cycle back.
    void handOver(std::shared_ptr<decision_making::DecisionMaking> core);
    bool handedOver() const { return core != nullptr; }

    // Velocity (psi rad/s, x and y m/s, robot frame); without a mode the
    // request chooses one as the agent's own requests do.
    void walk(const tesmera_lib::math::Pose2D &velocity, std::optional<int> mode = std::nullopt);
    void keyframe(const std::string &name, bool inverted = false);
    void kick();
    // No request: a motion in progress runs on, an idle robot holds its
    // posture. A running walk is only stopped by another kind of request.
    void none();

    // Holds the neck at this pan and tilt (rad), whatever the motion does.
    void look(const control::LookRequest &request);
    // No look request: the neck goes back to straight ahead.
    void stopLooking();

private:
    void takeBack();

    std::shared_ptr<decision_making::DecisionMaking> core;
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<control::LookRequest> lookRequest;
};

} // namespace motion_lab

#endif
