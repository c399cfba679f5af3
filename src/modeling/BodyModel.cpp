/*
 * Builds the robot's part table once and then, each cycle, runs forward kinematics over it. The
 * constructor fills one row per part in the simulator's frame, turns every row into the torso
 * frame, links each parent to its children and sums the masses. That order matters: the children
 * lists come from the parent fields, and the turn must come before any kinematics. update() walks
 * the tree depth-first from the torso, so a parent's hinge pose is always ready before its
 * children read it. The centre poses then give both the sole poses and the centre of mass.
 */
#include "modeling/BodyModel.h"

#include <cmath>

#include "tesmera_lib/math/RotationMatrix.h"

namespace modeling {

using representations::NaoJoints;
using tesmera_lib::math::Pose3D;
using tesmera_lib::math::RotationMatrix;
using tesmera_lib::math::Vector3;

namespace {

constexpr double PI = 3.141592653589793;
// The component of a unit axis lying halfway between two coordinate axes, used by the hip
// yaw-pitch hinges.
constexpr double SQRT1_2 = 0.7071067811865476;

// Takes degrees and returns radians: 45 gives about 0.7854.
double degrees(double angle) { return angle * PI / 180.0; }

// One row of the configuration, range in degrees.
BodyPartProperties part(const char *name, BodyPartType type, BodyPartType parent, const Vector3<double> &position,
                        double mass, const BoundingBox &box, const char *hinge, NaoJoints::HINGE_JOINTS joint,
                        const Vector3<double> &anchor, const Vector3<double> &axis, double minDegrees,
                        double maxDegrees) {
    // Only the hinge range is converted to radians; position, mass, box, anchor and axis pass
    // through unchanged.
    return BodyPartProperties(
        name, type, parent, position, mass, box,
        HingeJointProperties(hinge, joint, anchor, axis, degrees(minDegrees), degrees(maxDegrees)));
}

using V = Vector3<double>;

} // namespace

BodyModel::BodyModel() {
    configureTorso();
    configureHead();
    configureLeftArm();
    configureRightArm();
    configureLeftLeg();
    configureRightLeg();
    // Must run after every row is filled, and configureChildren after it, so the children lists
    // are built from final rows.
    configureCoordinateSystem();
    configureChildren();
    // Sums all 23 rows: 1.2171 torso + 0.4 neck and head + 0.91 arms + 2.08 legs = 4.6071 kg, so
    // the division in computeCenterOfMass never meets zero.
    for (const BodyPartProperties &p : bodyParts) {
        totalMass += p.mass;
    }
}

// The rows below are in the simulator's robot-description frame: x to the
// robot's right, y forward, z up.

void BodyModel::configureTorso() {
    // The torso has no parent, so updateBodyPart never writes its poses and they stay at the
    // identity.
    bodyParts[TORSO] = BodyPartProperties("torso", TORSO, NO_BODY_PART, V(0, 0, 0), 1.2171,
                                          BoundingBox(0.1, 0.1, 0.18), HingeJointProperties());
}

void BodyModel::configureHead() {
    // HJ1 turns about z. HJ2's simulator x axis becomes the torso's -y after the frame turn, a
    // pitch axis.
    bodyParts[NECK] = part("neck", NECK, TORSO, V(0, 0, 0.09), 0.05, BoundingBox(0.08, 0.015), "HJ1",
                           NaoJoints::NECK_YAW, V(0, 0, 0), V(0, 0, 1), -120, 120);
    // Worked offset: 0.065 + (-0.005) - 0 puts the head hinge 0.06 above the neck hinge, with the
    // head centre 0.005 above that at zero angles.
    bodyParts[HEAD] = part("head", HEAD, NECK, V(0, 0, 0.065), 0.35, BoundingBox(0.065), "HJ2",
                           NaoJoints::NECK_PITCH, V(0, 0, -0.005), V(1, 0, 0), -45, 45);
}

void BodyModel::configureLeftArm() {
    // Simulator x of -0.098 maps to torso y of +0.098, so the left shoulder lies on the robot's
    // left.
    bodyParts[LEFT_SHOULDER] = part("leftShoulder", LEFT_SHOULDER, TORSO, V(-0.098, 0, 0.075), 0.07,
                                    BoundingBox(0.01), "LAJ1", NaoJoints::LEFT_SHOULDER_PITCH, V(0, 0, 0),
                                    V(1, 0, 0), -120, 120);
    // The anchor is the negative of the position, so the offset in updateBodyPart is zero and this
    // hinge sits at the shoulder's centre.
    bodyParts[LEFT_UPPERARM] = part("leftUpperarm", LEFT_UPPERARM, LEFT_SHOULDER, V(-0.01, 0.02, 0), 0.15,
                                    BoundingBox(0.07, 0.08, 0.06), "LAJ2", NaoJoints::LEFT_SHOULDER_YAW,
                                    V(0.01, -0.02, 0), V(0, 0, 1), -1, 95);
    // The offset from the upper-arm hinge is (0.01, 0.07, 0.009) + 0 - (0.01, -0.02, 0) = (0,
    // 0.09, 0.009) in simulator axes.
    bodyParts[LEFT_ELBOW] = part("leftElbow", LEFT_ELBOW, LEFT_UPPERARM, V(0.01, 0.07, 0.009), 0.035,
                                 BoundingBox(0.01), "LAJ3", NaoJoints::LEFT_ARM_ROLL, V(0, 0, 0), V(0, 1, 0), -120,
                                 120);
    bodyParts[LEFT_LOWERARM] = part("leftLowerarm", LEFT_LOWERARM, LEFT_ELBOW, V(0, 0.05, 0), 0.2,
                                    BoundingBox(0.05, 0.11, 0.05), "LAJ4", NaoJoints::LEFT_ARM_YAW, V(0, -0.05, 0),
                                    V(0, 0, 1), -90, 1);
}

void BodyModel::configureRightArm() {
    bodyParts[RIGHT_SHOULDER] = part("rightShoulder", RIGHT_SHOULDER, TORSO, V(0.098, 0, 0.075), 0.07,
                                     BoundingBox(0.01), "RAJ1", NaoJoints::RIGHT_SHOULDER_PITCH, V(0, 0, 0),
                                     V(1, 0, 0), -120, 120);
    // The right arm mirrors the left in x, and its yaw ranges swap sign: -95 to 1 here against -1
    // to 95 on the left.
    bodyParts[RIGHT_UPPERARM] = part("rightUpperarm", RIGHT_UPPERARM, RIGHT_SHOULDER, V(0.01, 0.02, 0), 0.15,
                                     BoundingBox(0.07, 0.08, 0.06), "RAJ2", NaoJoints::RIGHT_SHOULDER_YAW,
                                     V(-0.01, -0.02, 0), V(0, 0, 1), -95, 1);
    bodyParts[RIGHT_ELBOW] = part("rightElbow", RIGHT_ELBOW, RIGHT_UPPERARM, V(-0.01, 0.07, 0.009), 0.035,
                                  BoundingBox(0.01), "RAJ3", NaoJoints::RIGHT_ARM_ROLL, V(0, 0, 0), V(0, 1, 0), -120,
                                  120);
    bodyParts[RIGHT_LOWERARM] = part("rightLowerarm", RIGHT_LOWERARM, RIGHT_ELBOW, V(0, 0.05, 0), 0.2,
                                     BoundingBox(0.05, 0.11, 0.05), "RAJ4", NaoJoints::RIGHT_ARM_YAW,
                                     V(0, -0.05, 0), V(0, 0, 1), -1, 90);
}

// The two hip yaw-pitch axes are mirror images of each other (as turning
// axes), so equal angles on both hips give a mirrored posture.

void BodyModel::configureLeftLeg() {
    // After the frame turn, this hinge sits at (-0.01, 0.055, -0.115) from the torso centre,
    // turning about (0, SQRT1_2, -SQRT1_2).
    bodyParts[LEFT_HIP1] = part("leftHip1", LEFT_HIP1, TORSO, V(-0.055, -0.01, -0.115), 0.09, BoundingBox(0.01),
                                "LLJ1", NaoJoints::LEFT_HIP_YAWPITCH, V(0, 0, 0), V(-SQRT1_2, 0, -SQRT1_2), -90, 1);
    // Roll hinge at the same point as the yaw-pitch one; simulator y becomes torso x, the forward
    // axis.
    bodyParts[LEFT_HIP2] = part("leftHip2", LEFT_HIP2, LEFT_HIP1, V(0, 0, 0), 0.125, BoundingBox(0.01), "LLJ2",
                                NaoJoints::LEFT_HIP_ROLL, V(0, 0, 0), V(0, 1, 0), -25, 45);
    bodyParts[LEFT_THIGH] = part("leftThigh", LEFT_THIGH, LEFT_HIP2, V(0, 0.01, -0.04), 0.275,
                                 BoundingBox(0.07, 0.07, 0.14), "LLJ3", NaoJoints::LEFT_HIP_PITCH, V(0, -0.01, 0.04),
                                 V(1, 0, 0), -25, 100);
    // The knee hinge lies 0.12 below the hip pitch hinge: -0.125 + 0.045 - 0.04 along z.
    bodyParts[LEFT_SHANK] = part("leftShank", LEFT_SHANK, LEFT_THIGH, V(0, 0.005, -0.125), 0.225,
                                 BoundingBox(0.08, 0.07, 0.11), "LLJ4", NaoJoints::LEFT_KNEE_PITCH,
                                 V(0, -0.01, 0.045), V(1, 0, 0), -130, 1);
    // The ankle hinge lies 0.1 below the knee hinge: -0.055 - 0.045 along z, with the y terms
    // cancelling.
    bodyParts[LEFT_ANKLE] = part("leftAnkle", LEFT_ANKLE, LEFT_SHANK, V(0, -0.01, -0.055), 0.125, BoundingBox(0.01),
                                 "LLJ5", NaoJoints::LEFT_FOOT_PITCH, V(0, 0, 0), V(1, 0, 0), -45, 75);
    // The foot roll hinge coincides with the ankle pitch hinge; the foot centre is 0.04 below it
    // and 0.03 forward.
    bodyParts[LEFT_FOOT] = part("leftFoot", LEFT_FOOT, LEFT_ANKLE, V(0, 0.03, -0.04), 0.2,
                                BoundingBox(0.08, 0.16, 0.02), "LLJ6", NaoJoints::LEFT_FOOT_ROLL, V(0, -0.03, 0.04),
                                V(0, 1, 0), -45, 25);
}

void BodyModel::configureRightLeg() {
    // Mirrors the left leg. The roll ranges swap, -45 to 25 here against -25 to 45 on the left,
    // and likewise at the foot.
    bodyParts[RIGHT_HIP1] = part("rightHip1", RIGHT_HIP1, TORSO, V(0.055, -0.01, -0.115), 0.09, BoundingBox(0.01),
                                 "RLJ1", NaoJoints::RIGHT_HIP_YAWPITCH, V(0, 0, 0), V(-SQRT1_2, 0, SQRT1_2), -90, 1);
    bodyParts[RIGHT_HIP2] = part("rightHip2", RIGHT_HIP2, RIGHT_HIP1, V(0, 0, 0), 0.125, BoundingBox(0.01), "RLJ2",
                                 NaoJoints::RIGHT_HIP_ROLL, V(0, 0, 0), V(0, 1, 0), -45, 25);
    bodyParts[RIGHT_THIGH] = part("rightThigh", RIGHT_THIGH, RIGHT_HIP2, V(0, 0.01, -0.04), 0.275,
                                  BoundingBox(0.07, 0.07, 0.14), "RLJ3", NaoJoints::RIGHT_HIP_PITCH,
                                  V(0, -0.01, 0.04), V(1, 0, 0), -25, 100);
    bodyParts[RIGHT_SHANK] = part("rightShank", RIGHT_SHANK, RIGHT_THIGH, V(0, 0.005, -0.125), 0.225,
                                  BoundingBox(0.08, 0.07, 0.11), "RLJ4", NaoJoints::RIGHT_KNEE_PITCH,
                                  V(0, -0.01, 0.045), V(1, 0, 0), -130, 1);
    bodyParts[RIGHT_ANKLE] = part("rightAnkle", RIGHT_ANKLE, RIGHT_SHANK, V(0, -0.01, -0.055), 0.125,
                                  BoundingBox(0.01), "RLJ5", NaoJoints::RIGHT_FOOT_PITCH, V(0, 0, 0), V(1, 0, 0), -45,
                                  75);
    bodyParts[RIGHT_FOOT] = part("rightFoot", RIGHT_FOOT, RIGHT_ANKLE, V(0, 0.03, -0.04), 0.2,
                                 BoundingBox(0.08, 0.16, 0.02), "RLJ6", NaoJoints::RIGHT_FOOT_ROLL,
                                 V(0, -0.03, 0.04), V(0, 1, 0), -25, 45);
}

void BodyModel::configureCoordinateSystem() {
    // A quarter turn clockwise seen from above maps (x, y, z) to (y, -x, z):
    // forward becomes x and the robot's left y. Being a rotation, it keeps
    // every hinge turning the way it does in the simulator.
    RotationMatrix toTorsoFrame;
    toTorsoFrame.rotateZ(-PI / 2.0);
    // Positions, anchors and axes all get the same rotation. Running this a second time would turn
    // every row another quarter turn.
    for (BodyPartProperties &p : bodyParts) {
        p.relativePosition = toTorsoFrame * p.relativePosition;
        p.boundingBox.transform(toTorsoFrame);
        p.joint.anchor = toTorsoFrame * p.joint.anchor;
        p.joint.axis = toTorsoFrame * p.joint.axis;
    }
}

void BodyModel::configureChildren() {
    // The torso is the only row whose parent is NO_BODY_PART, so it is the single root. A second
    // call would list every child twice.
    for (const BodyPartProperties &p : bodyParts) {
        if (p.parent != NO_BODY_PART) {
            bodyParts[p.parent].children.push_back(p.type);
        }
    }
}

// Starting at the torso reaches all parts, since every other row's parent chain ends there.
void BodyModel::update(const NaoJoints &joints) { updateBodyPart(TORSO, joints); }

// Depth-first, at most seven levels deep (torso to foot). Each part's poses are written before its
// children read its jointTransforms entry.
void BodyModel::updateBodyPart(BodyPartType part, const NaoJoints &joints) {
    const BodyPartProperties &p = bodyParts.at(part);
    if (p.parent != NO_BODY_PART) {
        const BodyPartProperties &q = bodyParts[p.parent];
        const Pose3D &parentJoint = jointTransforms[p.parent];
        // The axis is given in the parent's frame, which the part's frame matches at zero angle.
        // The turn is applied after the parent's rotation.
        const RotationMatrix turn(p.joint.axis, joints.getValue(p.joint.joint));
        // From the parent's hinge to this part's hinge, in the parent's frame.
        const Vector3<double> offset = p.relativePosition + p.joint.anchor - q.joint.anchor;
        Pose3D &joint = jointTransforms[part];
        joint.rotation = parentJoint.rotation * turn;
        // The offset is carried by the parent's rotation only, so a hinge stays put when its own
        // angle changes and only its children move.
        joint.translation = parentJoint.rotation * offset + parentJoint.translation;
        // The centre lies at -anchor from the hinge, in the part's own axes. For the head this is
        // 0.005 above its hinge.
        centerTransforms[part] = Pose3D(joint.rotation, joint.translation - joint.rotation * p.joint.anchor);
    }
    for (BodyPartType child : p.children) {
        updateBodyPart(child, joints);
    }
}

const Pose3D &BodyModel::getTransformAtCenter(BodyPartType part) const { return centerTransforms.at(part); }

const Pose3D &BodyModel::getTransformAtJoint(BodyPartType part) const { return jointTransforms.at(part); }

Pose3D BodyModel::getLeftLegEndEffectorTransform() const { return getSoleTransform(LEFT_FOOT); }

Pose3D BodyModel::getRightLegEndEffectorTransform() const { return getSoleTransform(RIGHT_FOOT); }

// The sole sits half the foot box height below the foot centre: 0.01 for the 0.02 box. At zero
// angles this is 0.27 below the hip hinges: 0.12 + 0.1 + 0.05.
Pose3D BodyModel::getSoleTransform(BodyPartType foot) const {
    Pose3D sole = centerTransforms[foot];
    sole.translate(0.0, 0.0, -bodyParts[foot].boundingBox.getHeight() / 2.0);
    return sole;
}

const BodyPartProperties &BodyModel::getBodyPart(BodyPartType part) const { return bodyParts.at(part); }

// Uses the centre poses from the last update. Before any update every translation is zero, so the
// result is the origin.
Vector3<double> BodyModel::computeCenterOfMass() const {
    Vector3<double> weighted;
    for (int i = 0; i < NUM_BODY_PARTS; ++i) {
        weighted += centerTransforms[i].translation * bodyParts[i].mass;
    }
    return weighted / totalMass;
}

} // namespace modeling
