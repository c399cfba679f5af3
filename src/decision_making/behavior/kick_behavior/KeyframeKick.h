#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KEYFRAMEKICK_H

#include <string>

#include "decision_making/behavior/kick_behavior/Kick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// A kick played as a keyframe page (a KeyframeType name): every behave asks
// for that page, not mirrored, whatever the models say.
class KeyframeKick : public Kick {
public:
    KeyframeKick(const std::string &keyframeName, const KickParameters &parameters);

    void behave(modeling::Modeling &modeling) override;
    const std::string &getKeyframeName() const { return keyframeName; }

private:
    std::string keyframeName;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
