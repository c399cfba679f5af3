#ifndef CONTROL_WALKING_OMNIDIRECTIONALWALKZMPARAMSTYPE_H
#define CONTROL_WALKING_OMNIDIRECTIONALWALKZMPARAMSTYPE_H

namespace control {
namespace walking {

// The walk modes that have a parameter set of their own, for the walk engine
// and for navigation.
enum OmnidirectionalWalkZMParamsType {
    NORMAL = 0,
    PRECISE = 1,
    CONDUCT = 2,
    TURN = 3,
    SPRINT = 4,
    CIRCLE = 5,
    CONDUCT_TURN = 6,
    TURN_CONDUCT = 7,
    SPRINT_TURN = 8,
    TURN_SPRINT = 9,
    CONDUCT_SPRINT = 10,
    SPRINT_CONDUCT = 11,
};

} // namespace walking
} // namespace control

#endif
