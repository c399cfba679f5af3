/*
 * Stores the page name beside the Kick's placement; behave only builds the request.
 */
#include "decision_making/behavior/kick_behavior/KeyframeKick.h"

#include <memory>

#include "control/KeyframeRequest.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

KeyframeKick::KeyframeKick(const std::string &keyframeName, const KickParameters &parameters)
    : Kick(parameters), keyframeName(keyframeName) {}

void KeyframeKick::behave(modeling::Modeling &) {
    // A fresh request is created on every call, replacing the previous one.
    movementRequest = std::make_shared<control::KeyframeRequest>(keyframeName, false);
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
