#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICK_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/kick_behavior/KickParameters.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// One kick of the repertoire: the motion it plays (behave) and where the
// robot must stand for it. Owned by the kick manager, not the factory.
class Kick : public Behavior {
public:
    explicit Kick(const KickParameters &parameters = KickParameters()) : parameters(parameters) {}

    virtual const KickParameters &getKickParameters() const { return parameters; }
    virtual void setKickParameters(const KickParameters &parameters) { this->parameters = parameters; }
    // Hook for kicks whose placement depends on the situation; the kicks
    // built so far have fixed ones.
    virtual void computeParameters() {}
    virtual double getAccuracy() const { return 0.0; }

protected:
    KickParameters parameters;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
