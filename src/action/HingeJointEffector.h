#ifndef ACTION_HINGEJOINTEFFECTOR_H
#define ACTION_HINGEJOINTEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// Velocity command of one joint, e.g. "(he1 0.5)".
class HingeJointEffector : public Effector {
public:
    HingeJointEffector(const std::string &effectorName, double value);

    std::string toString() const override;

private:
    std::string effectorName;
    double value;
};

} // namespace action

#endif
