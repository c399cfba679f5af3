#ifndef CONTROL_KEYFRAMEREQUEST_H
#define CONTROL_KEYFRAMEREQUEST_H

#include <string>

#include "control/MovementRequest.h"

namespace control {

// Play the keyframe page of that name (usually a KeyframeType constant),
// mirrored left-right when inverted.
class KeyframeRequest : public MovementRequest {
public:
    KeyframeRequest(const std::string &name, bool inverted);
    virtual ~KeyframeRequest() = default;

    const std::string &getName() const;
    bool isInverted() const;
    // A get-up page (or the roll onto the back that precedes one): the robot
    // lies on the ground, so whatever motion runs ends at once for it.
    bool isGetUp() const;

private:
    std::string name;
    bool inverted;
};

} // namespace control

#endif
