#ifndef ACTION_SYNCHRONIZEEFFECTOR_H
#define ACTION_SYNCHRONIZEEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// Closes every message: tells the server this agent is done for the cycle.
class SynchronizeEffector : public Effector {
public:
    std::string toString() const override;
};

} // namespace action

#endif
