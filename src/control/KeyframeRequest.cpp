#include "control/KeyframeRequest.h"

namespace control {

KeyframeRequest::KeyframeRequest(const std::string &name, bool inverted)
    : MovementRequest(MovementRequestType::KEYFRAME), name(name), inverted(inverted) {}

const std::string &KeyframeRequest::getName() const {
    return name;
}

bool KeyframeRequest::isInverted() const {
    return inverted;
}

} // namespace control
