#ifndef CONTROL_WALKING_OMNIDIRECTIONALWALKZMPARAMSTYPE_H
#define CONTROL_WALKING_OMNIDIRECTIONALWALKZMPARAMSTYPE_H

#include "representations/OmnidirectionalWalkZMParamsType.h"

namespace control {
namespace walking {

// The walk engine picks its parameter set by the same types that name the
// navigation sets.
using OmnidirectionalWalkZMParamsType = representations::OmnidirectionalWalkZMParamsType;

} // namespace walking
} // namespace control

#endif
