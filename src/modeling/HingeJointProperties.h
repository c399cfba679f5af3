#ifndef MODELING_HINGEJOINTPROPERTIES_H
#define MODELING_HINGEJOINTPROPERTIES_H

#include <string>

#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Vector3.h"

namespace modeling {

// The hinge that turns a body part relative to its parent. Positions and
// the axis are in the part's own frame, metres; angles in radians.
struct HingeJointProperties {
    // The simulator's name of the hinge ("HJ1", "LLJ4", ...).
    std::string name;
    // The joint whose angle turns the hinge; NUM_HINGE_JOINTS for none.
    representations::NaoJoints::HINGE_JOINTS joint = representations::NaoJoints::NUM_HINGE_JOINTS;
    // Where the hinge sits relative to the centre of the part it moves.
    tesmera_lib::math::Vector3<double> anchor;
    // Unit axis; a positive angle turns the part right-handedly about it.
    tesmera_lib::math::Vector3<double> axis;
    // The joint's range. Kept for reference: the body model follows whatever
    // angle it is given.
    double minAngle = 0.0;
    double maxAngle = 0.0;

    // No name, no joint, zero vectors and range.
    HingeJointProperties() = default;
    HingeJointProperties(const std::string &name, representations::NaoJoints::HINGE_JOINTS joint,
                         const tesmera_lib::math::Vector3<double> &anchor,
                         const tesmera_lib::math::Vector3<double> &axis, double minAngle, double maxAngle)
        : name(name), joint(joint), anchor(anchor), axis(axis), minAngle(minAngle), maxAngle(maxAngle) {}
};

} // namespace modeling

#endif
