#ifndef MODELING_BODYPARTPROPERTIES_H
#define MODELING_BODYPARTPROPERTIES_H

#include <string>
#include <vector>

#include "modeling/BodyPartType.h"
#include "modeling/BoundingBox.h"
#include "modeling/HingeJointProperties.h"
#include "tesmera_lib/math/Vector3.h"

namespace modeling {

// One rigid part of the body: where it hangs, what it weighs, how big it is
// and the hinge that moves it. Lengths in metres, mass in kilograms.
struct BodyPartProperties {
    // "torso", "leftThigh", ...
    std::string name;
    BodyPartType type = NO_BODY_PART;
    // The part it hangs from; NO_BODY_PART for the torso.
    BodyPartType parent = NO_BODY_PART;
    // This part's centre relative to the parent's centre, in the parent's
    // frame, with every joint at zero.
    tesmera_lib::math::Vector3<double> relativePosition;
    double mass = 0.0;
    BoundingBox boundingBox;
    HingeJointProperties joint;
    // The parts hanging from this one; filled once, when the model is built.
    std::vector<BodyPartType> children;

    BodyPartProperties() = default;
    BodyPartProperties(const std::string &name, BodyPartType type, BodyPartType parent,
                       const tesmera_lib::math::Vector3<double> &relativePosition, double mass,
                       const BoundingBox &boundingBox, const HingeJointProperties &joint)
        : name(name), type(type), parent(parent), relativePosition(relativePosition), mass(mass),
          boundingBox(boundingBox), joint(joint) {}
};

} // namespace modeling

#endif
