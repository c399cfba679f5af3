#include "ScriptedDecisionMaking.h"

#include "control/KeyframeRequest.h"
#include "control/KickRequest.h"
#include "control/LookRequest.h"
#include "control/WalkRequest.h"

namespace motion_lab {

void ScriptedDecisionMaking::decide(modeling::Modeling &) {}

std::shared_ptr<control::MovementRequest> ScriptedDecisionMaking::getMovementRequest() {
    return movementRequest;
}

std::shared_ptr<control::LookRequest> ScriptedDecisionMaking::getLookRequest() {
    return lookRequest;
}

std::shared_ptr<std::string> ScriptedDecisionMaking::getSayMessage() {
    return nullptr;
}

std::shared_ptr<tesmera_lib::math::Pose2D> ScriptedDecisionMaking::getBeamRequest() {
    return nullptr;
}

void ScriptedDecisionMaking::walk(const tesmera_lib::math::Pose2D &velocity, std::optional<int> mode) {
    if (mode) {
        movementRequest = std::make_shared<control::WalkRequest>(velocity, control::WalkMode(*mode));
    } else {
        movementRequest = std::make_shared<control::WalkRequest>(velocity);
    }
}

void ScriptedDecisionMaking::keyframe(const std::string &name, bool inverted) {
    movementRequest = std::make_shared<control::KeyframeRequest>(name, inverted);
}

void ScriptedDecisionMaking::kick() {
    movementRequest = std::make_shared<control::KickRequest>();
}

void ScriptedDecisionMaking::none() {
    movementRequest.reset();
}

void ScriptedDecisionMaking::look(const control::LookRequest &request) {
    lookRequest = std::make_shared<control::LookRequest>(request);
}

void ScriptedDecisionMaking::stopLooking() {
    lookRequest.reset();
}

} // namespace motion_lab
