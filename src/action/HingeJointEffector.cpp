/*
 * Renders one joint command as name then value in formatNumber's %g form, so 0.000001 becomes
 * "(he1 1e-06)".
 */
#include "action/HingeJointEffector.h"

#include "action/NumberFormat.h"

namespace action {

HingeJointEffector::HingeJointEffector(const std::string &effectorName, double value)
    : effectorName(effectorName), value(value) {}

std::string HingeJointEffector::toString() const {
    return "(" + effectorName + " " + formatNumber(value) + ")";
}

} // namespace action
