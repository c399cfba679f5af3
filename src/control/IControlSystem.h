#ifndef CONTROL_ICONTROLSYSTEM_H
#define CONTROL_ICONTROLSYSTEM_H

#include "control/MotionInput.h"

namespace control {

// Something that runs one motion cycle: the state machine and its states.
class IControlSystem {
public:
    virtual ~IControlSystem() = default;

    virtual void control(const MotionInput &input) = 0;
};

} // namespace control

#endif
