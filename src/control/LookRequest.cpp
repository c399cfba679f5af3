/*
 * Stores pan and tilt as given, with no range check or clamping.
 */
#include "control/LookRequest.h"

namespace control {

LookRequest::LookRequest(double pan, double tilt) : pan(pan), tilt(tilt) {}

double LookRequest::getPan() const {
    return pan;
}

double LookRequest::getTilt() const {
    return tilt;
}

} // namespace control
