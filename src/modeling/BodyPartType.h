#ifndef MODELING_BODYPARTTYPE_H
#define MODELING_BODYPARTTYPE_H

namespace modeling {

// The robot's rigid parts, each moved by one hinge joint relative to its
// parent; the torso carries the others. The values index the body model's
// arrays.
enum BodyPartType : int {
    TORSO = 0,
    NECK = 1,
    HEAD = 2,
    LEFT_SHOULDER = 3,
    LEFT_UPPERARM = 4,
    LEFT_ELBOW = 5,
    LEFT_LOWERARM = 6,
    RIGHT_SHOULDER = 7,
    RIGHT_UPPERARM = 8,
    RIGHT_ELBOW = 9,
    RIGHT_LOWERARM = 10,
    LEFT_HIP1 = 11,
    LEFT_HIP2 = 12,
    LEFT_THIGH = 13,
    LEFT_SHANK = 14,
    LEFT_ANKLE = 15,
    LEFT_FOOT = 16,
    RIGHT_HIP1 = 17,
    RIGHT_HIP2 = 18,
    RIGHT_THIGH = 19,
    RIGHT_SHANK = 20,
    RIGHT_ANKLE = 21,
    RIGHT_FOOT = 22,
    NUM_BODY_PARTS = 23,
    // The torso's parent and an unconfigured part's type.
    NO_BODY_PART = NUM_BODY_PARTS,
};

} // namespace modeling

#endif
