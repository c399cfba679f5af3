/*
 * Maps each robot type to a fixed profile built from literal dimensions and the default joint
 * speed, and exposes the stored values through plain getters. getRobotTypeProfile builds a new
 * profile on every call and returns it by value, so each caller holds its own copy.
 */
#include "representations/RobotTypeProfile.h"

#include "representations/TesmeraConstants.h"

namespace representations {

// Values are stored as given, without checks; the z translations stay negative as the table below
// passes them.
RobotTypeProfile::RobotTypeProfile(double hip1TranslationX, double hip1TranslationZ, double thighTranslationZ,
                                   double ankleTranslationZ, double elbowTranslationY, double footPitchMaxSpeed,
                                   double footRollMaxSpeed, bool useToe, double toeLength)
    : hip1TranslationX(hip1TranslationX), hip1TranslationZ(hip1TranslationZ),
      thighTranslationZ(thighTranslationZ), ankleTranslationZ(ankleTranslationZ),
      elbowTranslationY(elbowTranslationY), footPitchMaxSpeed(footPitchMaxSpeed),
      footRollMaxSpeed(footRollMaxSpeed), useToe(useToe), toeLength(toeLength) {
}

RobotTypeProfile RobotTypeProfile::getRobotTypeProfile(RobotType::ROBOT_TYPE type) {
    // Every type but type 2 uses this limit for both ankle speeds.
    const double speed = TesmeraConstants::DEFAULT_JOINT_MAX_SPEED;
    switch (type) {
    case RobotType::TYPE_0:
        // In every type the ankle translation lies 0.015 below the thigh translation, e.g. -0.055
        // = -0.04 - 0.015.
        return RobotTypeProfile(0.055, -0.115, -0.04, -0.055, 0.07, speed, speed, false, 0.0);
    case RobotType::TYPE_1:
        return RobotTypeProfile(0.055, -0.115, -0.05832, -0.07332, 0.10664, speed, speed, false, 0.0);
    case RobotType::TYPE_2:
        // The standard body with a faster ankle pitch traded for a slower
        // ankle roll; its limbs are as long as type 0's.
        return RobotTypeProfile(0.055, -0.115, -0.04, -0.055, 0.07, 8.80667, 3.47234, false, 0.0);
    case RobotType::TYPE_3:
        // Only type 3 has a different hip1TranslationX.
        return RobotTypeProfile(0.072954143, -0.115, -0.067868424, -0.082868424, 0.125736848, speed, speed,
                                false, 0.0);
    case RobotType::TYPE_4:
        // Only type 4 sets useToe; its other values repeat type 0.
        return RobotTypeProfile(0.055, -0.115, -0.04, -0.055, 0.07, speed, speed, true, 0.035517656);
    }
    // Reached only for a value outside the enumerators, such as a cast 7; the result is all zero
    // with no toe.
    return RobotTypeProfile();
}

double RobotTypeProfile::getHip1TranslationX() const {
    return hip1TranslationX;
}

double RobotTypeProfile::getHip1TranslationZ() const {
    return hip1TranslationZ;
}

double RobotTypeProfile::getThighTranslationZ() const {
    return thighTranslationZ;
}

double RobotTypeProfile::getAnkleTranslationZ() const {
    return ankleTranslationZ;
}

double RobotTypeProfile::getElbowTranslationY() const {
    return elbowTranslationY;
}

double RobotTypeProfile::getFootPitchMaxSpeed() const {
    return footPitchMaxSpeed;
}

double RobotTypeProfile::getFootRollMaxSpeed() const {
    return footRollMaxSpeed;
}

bool RobotTypeProfile::getUseToe() const {
    return useToe;
}

double RobotTypeProfile::getToeLength() const {
    return toeLength;
}

} // namespace representations
