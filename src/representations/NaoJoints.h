#ifndef REPRESENTATIONS_NAOJOINTS_H
#define REPRESENTATIONS_NAOJOINTS_H

#include <map>
#include <string>
#include <vector>

namespace representations {

// One number per hinge joint of the robot: measured angles, desired angles,
// velocity commands, sign conventions, gains. Everything indexed goes by
// HINGE_JOINTS; the field order below only matters where a range of fields is
// taken (lInfiniteNorm).
class NaoJoints {
public:
    enum HINGE_JOINTS : int {
        NECK_YAW = 0,
        NECK_PITCH = 1,
        LEFT_SHOULDER_PITCH = 2,
        LEFT_SHOULDER_YAW = 3,
        LEFT_ARM_ROLL = 4,
        LEFT_ARM_YAW = 5,
        LEFT_HIP_YAWPITCH = 6,
        LEFT_HIP_ROLL = 7,
        LEFT_HIP_PITCH = 8,
        LEFT_KNEE_PITCH = 9,
        LEFT_FOOT_PITCH = 10,
        LEFT_FOOT_ROLL = 11,
        RIGHT_SHOULDER_PITCH = 12,
        RIGHT_SHOULDER_YAW = 13,
        RIGHT_ARM_ROLL = 14,
        RIGHT_ARM_YAW = 15,
        RIGHT_HIP_YAWPITCH = 16,
        RIGHT_HIP_ROLL = 17,
        RIGHT_HIP_PITCH = 18,
        RIGHT_KNEE_PITCH = 19,
        RIGHT_FOOT_PITCH = 20,
        RIGHT_FOOT_ROLL = 21,
        NUM_HINGE_JOINTS = 22, // also "no joint"
    };

    // Stored with the neck first so that lInfiniteNorm can skip it as a range.
    double neckPitch = 0.0;
    double neckYaw = 0.0;
    double leftShoulderPitch = 0.0;
    double leftShoulderYaw = 0.0;
    double leftArmRoll = 0.0;
    double leftArmYaw = 0.0;
    double rightShoulderPitch = 0.0;
    double rightShoulderYaw = 0.0;
    double rightArmRoll = 0.0;
    double rightArmYaw = 0.0;
    double leftHipYawPitch = 0.0;
    double leftHipRoll = 0.0;
    double leftHipPitch = 0.0;
    double leftKneePitch = 0.0;
    double leftFootPitch = 0.0;
    double leftFootRoll = 0.0;
    double rightHipYawPitch = 0.0;
    double rightHipRoll = 0.0;
    double rightHipPitch = 0.0;
    double rightKneePitch = 0.0;
    double rightFootPitch = 0.0;
    double rightFootRoll = 0.0;

    NaoJoints() = default;
    // Element i is joint index i; missing elements stay 0, extra ones are ignored.
    explicit NaoJoints(const std::vector<double> &values);

    void clear();

    double getValue(HINGE_JOINTS joint) const;
    void setValue(HINGE_JOINTS joint, double value);

    NaoJoints operator+(const NaoJoints &other) const;
    NaoJoints operator-(const NaoJoints &other) const;
    NaoJoints operator*(double factor) const;
    NaoJoints operator*(const NaoJoints &other) const;
    NaoJoints &operator*=(const NaoJoints &other);
    void scale(double factor);

    // Largest absolute value among the 20 body joints (the neck is left out).
    double lInfiniteNorm() const;

    std::map<HINGE_JOINTS, double> getAsMap() const;
    std::string toString() const;
    std::string toSimpleString() const;

    // Factors turning the motion engines' joint directions into the
    // simulator's and back; the neck factors are 0 so such motions never move
    // the head.
    static const NaoJoints &getNaoDirectionsFixing();
    // The posture mirrored between left and right.
    static NaoJoints getSimetricPositions(const NaoJoints &joints);

    // Names of a joint: label in text output, the server's sensor and effector
    // names. An empty text for NUM_HINGE_JOINTS or anything out of range.
    static const std::string &getLabel(HINGE_JOINTS joint);
    static const std::string &getSensorName(HINGE_JOINTS joint);
    static const std::string &getEffectorName(HINGE_JOINTS joint);

private:
    static bool isJoint(HINGE_JOINTS joint);
    static double NaoJoints::*const MEMBERS[NUM_HINGE_JOINTS];
};

} // namespace representations

#endif
