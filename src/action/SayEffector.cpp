/*
 * Wraps the given team message text verbatim as "(say text)".
 */
#include "action/SayEffector.h"

namespace action {

SayEffector::SayEffector(const std::string &message) : message(message) {}

std::string SayEffector::toString() const {
    return "(say " + message + ")";
}

} // namespace action
