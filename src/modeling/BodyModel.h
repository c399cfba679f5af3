#ifndef MODELING_BODYMODEL_H
#define MODELING_BODYMODEL_H

#include <array>

#include "modeling/BodyPartProperties.h"
#include "modeling/BodyPartType.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Pose3D.h"
#include "tesmera_lib/math/Vector3.h"

namespace modeling {

// Rigid-body model of the robot: 23 parts joined by the 22 hinge joints.
// From the joint angles it computes by forward kinematics the pose of every
// part, the whole-body centre of mass and the pose of each sole.
//
// Everything is in the torso frame: origin at the torso centre, x forward, y
// to the robot's left, z up; metres, kilograms, radians. With every angle zero
// each part's frame is parallel to the torso's, the legs hang straight and the
// arms point forward.
//
// update() runs every cycle: it works on fixed arrays and allocates nothing.
// Poses are returned by reference and stay valid, with their values, until
// the next update(). Before the first update every pose is the identity.
class BodyModel {
public:
    BodyModel();
    virtual ~BodyModel() = default;

    // Recomputes every pose from the angles (radians, the simulator's
    // directions). Angles outside a joint's range are used as they are.
    void update(const representations::NaoJoints &joints);
    // Recomputes part's poses from its parent's joint pose, then those of
    // everything below it; update() calls it for the torso.
    void updateBodyPart(BodyPartType part, const representations::NaoJoints &joints);

    // Pose of the part's centre, with the part's axes.
    const tesmera_lib::math::Pose3D &getTransformAtCenter(BodyPartType part) const;
    // Pose of the part's hinge, with the part's axes.
    const tesmera_lib::math::Pose3D &getTransformAtJoint(BodyPartType part) const;
    // Pose of the middle of the sole, with the foot's axes.
    tesmera_lib::math::Pose3D getLeftLegEndEffectorTransform() const;
    tesmera_lib::math::Pose3D getRightLegEndEffectorTransform() const;

    // Configuration of a part, in the torso frame's directions.
    // The part getters throw std::out_of_range for NO_BODY_PART.
    const BodyPartProperties &getBodyPart(BodyPartType part) const;

    // Mass-weighted mean of the part centres after the last update.
    tesmera_lib::math::Vector3<double> computeCenterOfMass() const;
    double getTotalMass() const { return totalMass; }

private:
    // Each fills its parts' rows in the simulator's robot-description frame
    // (x to the robot's right, y forward, z up).
    void configureTorso();
    void configureHead();
    void configureLeftArm();
    void configureRightArm();
    void configureLeftLeg();
    void configureRightLeg();
    // Turns the rows into the torso frame, once.
    void configureCoordinateSystem();
    void configureChildren();

    tesmera_lib::math::Pose3D getSoleTransform(BodyPartType foot) const;

    std::array<BodyPartProperties, NUM_BODY_PARTS> bodyParts;
    // Per part: origin at its hinge, axes of the part.
    std::array<tesmera_lib::math::Pose3D, NUM_BODY_PARTS> jointTransforms;
    // Per part: origin at its centre, axes of the part.
    std::array<tesmera_lib::math::Pose3D, NUM_BODY_PARTS> centerTransforms;
    double totalMass = 0.0;
};

} // namespace modeling

#endif
