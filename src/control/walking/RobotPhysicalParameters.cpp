#include "control/walking/RobotPhysicalParameters.h"

namespace control {
namespace walking {

RobotPhysicalParameters RobotPhysicalParameters::getNaoPhysicalParameters() {
    RobotPhysicalParameters nao;
    nao.hipOffsetX = -0.01;
    nao.hipOffsetY = 0.055;
    nao.hipOffsetZ = -0.115;
    nao.footOffsetX = 0.03;
    nao.footOffsetY = 0.0;
    nao.footHeight = -0.04;
    // The knee sits 5 mm ahead of the hip-pitch axis: the thigh is taken as
    // the straight line between the axes and the joint angles are corrected
    // by the angle of that line.
    nao.thighLength = 0.12010412149464317;
    nao.tibiaLength = 0.1;
    nao.hipPitchOffset = -0.041642579098588414;
    nao.kneePitchOffset = 0.041642579098588414;
    nao.anklePitchOffset = 0.0;
    nao.armLength = 0.2;
    return nao;
}

} // namespace walking
} // namespace control
