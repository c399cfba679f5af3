#ifndef CONTROL_ICONTROLSYSTEM_H
#define CONTROL_ICONTROLSYSTEM_H

#include "representations/NaoJoints.h"

namespace perception {
class Perception;
}
namespace modeling {
class Modeling;
}

namespace control {

// Something that runs one motion cycle: the state machine and its states.
class IControlSystem {
public:
    virtual ~IControlSystem() = default;

    virtual void control(perception::Perception &perception, modeling::Modeling &modeling) = 0;
    // The all-zero posture; the machine's real output is its joints.
    virtual representations::NaoJoints getJointsPositions();
};

// A state that plays a motion which ends by itself.
class IControlMovementSystem : public IControlSystem {
public:
    virtual bool hasFinished() = 0;

protected:
    // A state object lives from entry to exit, so these start fresh each
    // time the state is entered.
    bool firstCall = true;
    bool stopRequested = false;
};

} // namespace control

#endif
