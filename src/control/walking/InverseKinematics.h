#ifndef CONTROL_WALKING_INVERSEKINEMATICS_H
#define CONTROL_WALKING_INVERSEKINEMATICS_H

#include <array>

#include "control/walking/RobotPhysicalParameters.h"
#include "representations/NaoJoints.h"

namespace control {
namespace walking {

// Closed-form leg angles for two foot poses given relative to the torso
// centre: x forward, y left, z the height of the torso centre above the sole,
// yaw the foot's heading.
class InverseKinematics {
public:
    // Positions in the one-leg solution's output.
    enum LegAngle {
        HIP_PITCH = 0,
        KNEE_PITCH = 1,
        ANKLE_PITCH = 2,
        HIP_ROLL = 3,
        ANKLE_ROLL = 4,
        HIP_YAW = 5,
    };
    using LegAngles = std::array<double, 6>;

    explicit InverseKinematics(const RobotPhysicalParameters &parameters);
    virtual ~InverseKinematics() = default;

    // Writes the twelve leg joints; the arms and the neck are left as they are.
    // Feet out of reach (hip to ankle farther than the stretched leg or closer
    // than the folded one) get the nearest posture the leg can take instead of
    // NaN angles.
    void computeJointsTargets(double xl, double yl, double zl, double yawl, double xr, double yr, double zr,
                              double yawr, representations::NaoJoints &joints) const;

    // One leg with independent hip yaw, roll and pitch, hip to ankle in the
    // foot's yaw frame, pz downward.
    void computeJointsTargetsOneLeg(double px, double py, double pz, double yaw, LegAngles &out) const;

private:
    double hipOffsetX;
    double hipOffsetY;
    double hipOffsetZ;
    double footOffsetX;
    double footOffsetY;
    double footHeight;
    double thighLength;
    double tibiaLength;
    double hipPitchOffset;
    double kneePitchOffset;
    double anklePitchOffset;
};

} // namespace walking
} // namespace control

#endif
