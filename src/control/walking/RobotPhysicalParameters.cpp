#include "control/walking/RobotPhysicalParameters.h"

#include <cmath>

namespace control {
namespace walking {

namespace {

// The standard body's thigh and shank: the knee sits 5 mm ahead of the
// hip-pitch axis and 12 cm below it; the ankle 10 cm below the knee.
const double KNEE_AHEAD = 0.005;
const double THIGH_DROP = 0.12;
const double TIBIA_LENGTH = 0.1;
// The standard profile's offsets that these lengths go with.
const double STANDARD_THIGH_TRANSLATION_Z = -0.04;
const double STANDARD_ANKLE_TRANSLATION_Z = -0.055;

// Thigh as the straight line between the hip-pitch and knee axes, and the
// angle by which that line leans forward of the vertical.
void setThigh(RobotPhysicalParameters &body, double drop) {
    body.thighLength = std::hypot(KNEE_AHEAD, drop);
    body.hipPitchOffset = -std::atan2(KNEE_AHEAD, drop);
    body.kneePitchOffset = -body.hipPitchOffset;
}

} // namespace

RobotPhysicalParameters RobotPhysicalParameters::getNaoPhysicalParameters() {
    RobotPhysicalParameters nao;
    nao.hipOffsetX = -0.01;
    nao.hipOffsetY = 0.055;
    nao.hipOffsetZ = -0.115;
    nao.footOffsetX = 0.03;
    nao.footOffsetY = 0.0;
    nao.footHeight = -0.04;
    // The joint angles are corrected by the lean of the thigh line.
    setThigh(nao, THIGH_DROP);
    nao.tibiaLength = TIBIA_LENGTH;
    nao.anklePitchOffset = 0.0;
    nao.armLength = 0.2;
    return nao;
}

RobotPhysicalParameters RobotPhysicalParameters::forProfile(const representations::RobotTypeProfile &profile) {
    RobotPhysicalParameters body = getNaoPhysicalParameters();
    setThigh(body, THIGH_DROP + (STANDARD_THIGH_TRANSLATION_Z - profile.getThighTranslationZ()));
    body.tibiaLength = TIBIA_LENGTH + (STANDARD_ANKLE_TRANSLATION_Z - profile.getAnkleTranslationZ());
    return body;
}

} // namespace walking
} // namespace control
