/*
 * Produces the fixed synchronize command that EffectorFactory appends to every message.
 */
#include "action/SynchronizeEffector.h"

namespace action {

std::string SynchronizeEffector::toString() const {
    return "(syn)";
}

} // namespace action
