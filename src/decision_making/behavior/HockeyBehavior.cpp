/*
 * Replaces the movement request with a new hockey keyframe request on every call, reading nothing
 * from the models.
 */
#include "decision_making/behavior/HockeyBehavior.h"

#include <memory>

#include "control/KeyframeRequest.h"
#include "control/keyframe/KeyframeType.h"

namespace decision_making {
namespace behavior {

void HockeyBehavior::behave(modeling::Modeling &) {
    movementRequest = std::make_shared<control::KeyframeRequest>(control::keyframe::KeyframeType::HOCKEY, false);
}

} // namespace behavior
} // namespace decision_making
