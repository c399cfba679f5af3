/*
 * Serves the agent's decision outputs either from a handed-over decision core or from scripted
 * requests that persist until replaced. Each getter forwards to the core while one is set and
 * otherwise returns the stored request; the scripted side gives no say message and no beam. Every
 * scripted setter first calls takeBack, which drops the core. handOver leaves the stored movement
 * and look requests in place. So scripting only a walk after a hand-over brings back whatever look
 * request was stored before it.
 */
#include "ScriptedDecisionMaking.h"

#include "control/KeyframeRequest.h"
#include "control/KickRequest.h"
#include "control/LookRequest.h"
#include "control/WalkRequest.h"

namespace motion_lab {

void ScriptedDecisionMaking::decide(modeling::Modeling &modeling) {
    // Only the core uses the model. The scripted requests are fixed, so there is nothing to decide
    // without a core.
    if (core) {
        core->decide(modeling);
    }
}

std::shared_ptr<control::MovementRequest> ScriptedDecisionMaking::getMovementRequest() {
    return core ? core->getMovementRequest() : movementRequest;
}

std::shared_ptr<control::LookRequest> ScriptedDecisionMaking::getLookRequest() {
    return core ? core->getLookRequest() : lookRequest;
}

std::shared_ptr<std::string> ScriptedDecisionMaking::getSayMessage() {
    return core ? core->getSayMessage() : nullptr;
}

std::shared_ptr<tesmera_lib::math::Pose2D> ScriptedDecisionMaking::getBeamRequest() {
    return core ? core->getBeamRequest() : nullptr;
}

void ScriptedDecisionMaking::handOver(std::shared_ptr<decision_making::DecisionMaking> decisionCore) {
    // Takes effect at the next getter call. Passing null has the same effect as takeBack.
    core = std::move(decisionCore);
}

void ScriptedDecisionMaking::takeBack() {
    core.reset();
}

void ScriptedDecisionMaking::walk(const tesmera_lib::math::Pose2D &velocity, std::optional<int> mode) {
    takeBack();
    if (mode) {
        // The int is converted to control::WalkMode as given.
        movementRequest = std::make_shared<control::WalkRequest>(velocity, control::WalkMode(*mode));
    } else {
        movementRequest = std::make_shared<control::WalkRequest>(velocity);
    }
}

void ScriptedDecisionMaking::keyframe(const std::string &name, bool inverted) {
    takeBack();
    movementRequest = std::make_shared<control::KeyframeRequest>(name, inverted);
}

void ScriptedDecisionMaking::kick() {
    takeBack();
    movementRequest = std::make_shared<control::KickRequest>();
}

void ScriptedDecisionMaking::none() {
    takeBack();
    // Clears only the movement request. A stored look request stays in force.
    movementRequest.reset();
}

void ScriptedDecisionMaking::look(const control::LookRequest &request) {
    takeBack();
    lookRequest = std::make_shared<control::LookRequest>(request);
}

void ScriptedDecisionMaking::stopLooking() {
    takeBack();
    lookRequest.reset();
}

} // namespace motion_lab
