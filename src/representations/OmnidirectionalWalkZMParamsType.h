#ifndef REPRESENTATIONS_OMNIDIRECTIONALWALKZMPARAMSTYPE_H
#define REPRESENTATIONS_OMNIDIRECTIONALWALKZMPARAMSTYPE_H

namespace representations {

// The walk modes that have a parameter set of their own: a walk parameter
// set for the walk engine and a navigation set for decision making.
enum OmnidirectionalWalkZMParamsType : int {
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

} // namespace representations

#endif
