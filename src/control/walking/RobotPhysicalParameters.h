#ifndef CONTROL_WALKING_ROBOTPHYSICALPARAMETERS_H
#define CONTROL_WALKING_ROBOTPHYSICALPARAMETERS_H

#include "representations/RobotTypeProfile.h"

namespace control {
namespace walking {

// Leg and arm dimensions used by the inverse kinematics and the motion
// engines (metres, radians).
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

    // The standard body, robot type 0.
    static RobotPhysicalParameters getNaoPhysicalParameters();
    // The body of a robot type: the standard one with the thigh and the
    // shank as long as the type's profile makes them (the profile gives the
    // vertical offsets of the thigh below the hip and of the ankle below the
    // shank; longer legs lengthen both).
    static RobotPhysicalParameters forProfile(const representations::RobotTypeProfile &profile);
};

} // namespace walking
} // namespace control

#endif
