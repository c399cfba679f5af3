#ifndef CONTROL_WALKING_ROBOTPHYSICALPARAMETERS_H
#define CONTROL_WALKING_ROBOTPHYSICALPARAMETERS_H

namespace control {
namespace walking {

// Leg and arm dimensions used by the inverse kinematics and the motion
// engines (metres, radians). The same body is assumed for every robot type.
class RobotPhysicalParameters {
public:
    double hipOffsetX = 0.0;
    double hipOffsetY = 0.0;
    double hipOffsetZ = 0.0;
    double footOffsetX = 0.0;
    double footOffsetY = 0.0;
    double footHeight = 0.0;
    double thighLength = 0.0;
    double tibiaLength = 0.0;
    double hipPitchOffset = 0.0;
    double kneePitchOffset = 0.0;
    double anklePitchOffset = 0.0;
    double armLength = 0.0;

    RobotPhysicalParameters() = default;

    static RobotPhysicalParameters getNaoPhysicalParameters();
};

} // namespace walking
} // namespace control

#endif
