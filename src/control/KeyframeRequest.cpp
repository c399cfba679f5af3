/*
 * Holds a keyframe request's page name and mirroring flag, and recognises get-up pages by name.
 */
#include "control/KeyframeRequest.h"

#include "control/keyframe/KeyframeType.h"

namespace control {

KeyframeRequest::KeyframeRequest(const std::string &name, bool inverted)
    : MovementRequest(MovementRequestType::KEYFRAME), name(name), inverted(inverted) {}

const std::string &KeyframeRequest::getName() const {
    return name;
}

bool KeyframeRequest::isInverted() const {
    return inverted;
}

bool KeyframeRequest::isGetUp() const {
    using keyframe::KeyframeType;
    // An exact string comparison against three KeyframeType names; a name differing in case or
    // spacing does not count as a get-up.
    return name == KeyframeType::STAND_UP_FROM_FRONT || name == KeyframeType::STAND_UP_FROM_BACK ||
           name == KeyframeType::MOVE_ARM_TO_FALL_BACK;
}

} // namespace control
