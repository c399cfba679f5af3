#ifndef REPRESENTATIONS_ROBOTTYPEPROFILE_H
#define REPRESENTATIONS_ROBOTTYPEPROFILE_H

#include "representations/RobotType.h"

namespace representations {

// The body dimensions (metres) and ankle speed limits (radians per second)
// of one of the server's robot types.
class RobotTypeProfile {
public:
    // All zero, no toes.
    RobotTypeProfile() = default;
    RobotTypeProfile(double hip1TranslationX, double hip1TranslationZ, double thighTranslationZ,
                     double ankleTranslationZ, double elbowTranslationY, double footPitchMaxSpeed,
                     double footRollMaxSpeed, bool useToe, double toeLength);
    virtual ~RobotTypeProfile() = default;

    // The profile of a type; an all-zero one for values outside 0 to 4.
    static RobotTypeProfile getRobotTypeProfile(RobotType::ROBOT_TYPE type);

    double getHip1TranslationX() const;
    double getHip1TranslationZ() const;
    double getThighTranslationZ() const;
    double getAnkleTranslationZ() const;
    double getElbowTranslationY() const;
    double getFootPitchMaxSpeed() const;
    double getFootRollMaxSpeed() const;
    bool getUseToe() const;
    double getToeLength() const;

private:
    double hip1TranslationX = 0.0;
    double hip1TranslationZ = 0.0;
    double thighTranslationZ = 0.0;
    double ankleTranslationZ = 0.0;
    double elbowTranslationY = 0.0;
    double footPitchMaxSpeed = 0.0;
    double footRollMaxSpeed = 0.0;
    bool useToe = false;
    double toeLength = 0.0;
};

} // namespace representations

#endif
