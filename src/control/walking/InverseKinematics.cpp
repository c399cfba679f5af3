/*
 * Turns two foot targets into the twelve leg joint angles. The constructor copies the body
 * dimensions, so no reference to RobotPhysicalParameters is kept. computeJointsTargets moves each
 * foot into its own hip's frame, rotated by the foot's yaw, solves each leg with independent hip
 * yaw, roll and pitch, then converts those three angles into the real hip joints. Clamped acos and
 * asin arguments keep unreachable targets from giving NaN.
 */
#include "control/walking/InverseKinematics.h"

#include <algorithm>
#include <cmath>

namespace control {
namespace walking {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double QUARTER_PI = 0.7853981633974483;
constexpr double SQRT1_2 = 0.7071067811865476;
// Keeps the law of cosines finite when the ankle is at the hip.
constexpr double MIN_DISTANCE = 1e-9;

// An unreachable foot turns the cosine or sine out of [-1, 1]; clamping gives
// the stretched or folded leg pointing at it.
double clampUnit(double value) { return std::min(1.0, std::max(-1.0, value)); }

} // namespace

InverseKinematics::InverseKinematics(const RobotPhysicalParameters &parameters)
    : hipOffsetX(parameters.hipOffsetX), hipOffsetY(parameters.hipOffsetY), hipOffsetZ(parameters.hipOffsetZ),
      footOffsetX(parameters.footOffsetX), footOffsetY(parameters.footOffsetY), footHeight(parameters.footHeight),
      thighLength(parameters.thighLength), tibiaLength(parameters.tibiaLength),
      hipPitchOffset(parameters.hipPitchOffset), kneePitchOffset(parameters.kneePitchOffset),
      anklePitchOffset(parameters.anklePitchOffset) {}

void InverseKinematics::computeJointsTargets(double xl, double yl, double zl, double yawl, double xr, double yr,
                                             double zr, double yawr, representations::NaoJoints &joints) const {
    LegAngles left;
    LegAngles right;
    {
        // The left hip sits at +hipOffsetY and the right at -hipOffsetY (hence yr + hipOffsetY
        // below); the offset is rotated by -yaw into the foot's heading, and footOffsetY is
        // subtracted on the left but added on the right, mirroring the legs.
        const double dx = xl - hipOffsetX;
        const double dy = yl - hipOffsetY;
        const double c = std::cos(yawl);
        const double s = std::sin(yawl);
        computeJointsTargetsOneLeg(dx * c + dy * s - footOffsetX, dy * c - dx * s - footOffsetY,
                                   zl + hipOffsetZ + footHeight, yawl, left);
    }
    {
        const double dx = xr - hipOffsetX;
        const double dy = yr + hipOffsetY;
        const double c = std::cos(yawr);
        const double s = std::sin(yawr);
        computeJointsTargetsOneLeg(dx * c + dy * s - footOffsetX, dy * c - dx * s + footOffsetY,
                                   zr + hipOffsetZ + footHeight, yawr, right);
    }

    // The real hip has one yaw joint at 45 degrees in the y-z plane for both
    // legs; the independent yaw, roll and pitch are turned into it and the
    // following roll and pitch.
    {
        const double cy = std::cos(left[HIP_YAW]);
        const double sy = std::sin(left[HIP_YAW]);
        const double cr = std::cos(left[HIP_ROLL]);
        const double sr = std::sin(left[HIP_ROLL]);
        const double cp = std::cos(left[HIP_PITCH]);
        const double sp = std::sin(left[HIP_PITCH]);
        // With zero hip yaw these reduce to the independent angles: (sin r - cos r) / sqrt 2 =
        // sin(r - pi/4), so the roll is r, the yaw-pitch is atan2(0, ...) = 0 and the pitch is
        // atan2(sin p, cos p) = p.
        joints.leftHipRoll = std::asin(clampUnit((sr - cy * cr) * SQRT1_2)) + QUARTER_PI;
        joints.leftHipYawPitch = std::atan2(sy * cr, (cy * cr + sr) * SQRT1_2);
        joints.leftHipPitch = std::atan2(cr * sp + sr * cy * sp + cp * sy, cr * cp + sr * cy * cp - sy * sp);
        joints.leftKneePitch = left[KNEE_PITCH];
        joints.leftFootPitch = left[ANKLE_PITCH];
        joints.leftFootRoll = left[ANKLE_ROLL];
    }
    {
        const double cy = std::cos(right[HIP_YAW]);
        const double sy = std::sin(right[HIP_YAW]);
        const double cr = std::cos(right[HIP_ROLL]);
        const double sr = std::sin(right[HIP_ROLL]);
        const double cp = std::cos(right[HIP_PITCH]);
        const double sp = std::sin(right[HIP_PITCH]);
        // Mirror of the left: (sin r + cos r) / sqrt 2 = sin(r + pi/4), so at zero yaw the roll is
        // again r.
        joints.rightHipRoll = std::asin(clampUnit((sr + cy * cr) * SQRT1_2)) - QUARTER_PI;
        joints.rightHipYawPitch = std::atan2(sy * cr, (cy * cr - sr) * SQRT1_2);
        joints.rightHipPitch = std::atan2(cr * sp - sr * cy * sp - sy * cp, cr * cp - sr * cy * cp + sy * sp);
        joints.rightKneePitch = right[KNEE_PITCH];
        joints.rightFootPitch = right[ANKLE_PITCH];
        joints.rightFootRoll = right[ANKLE_ROLL];
    }
}

void InverseKinematics::computeJointsTargetsOneLeg(double px, double py, double pz, double yaw,
                                                   LegAngles &out) const {
    const double thigh = thighLength;
    const double tibia = tibiaLength;
    const double d = std::sqrt(py * py + pz * pz);
    // d is the hip-to-ankle distance in the y-z plane and g the full distance, floored so the
    // divisors below stay non-zero.
    const double g = std::max(std::sqrt(px * px + py * py + pz * pz), MIN_DISTANCE);

    // Guarded divisors: a leg without lengths gives a straight leg, not NaN.
    const double thighTibia = std::max(2.0 * thigh * tibia, MIN_DISTANCE);
    const double thighReach = std::max(2.0 * thigh * g, MIN_DISTANCE);
    const double tibiaReach = std::max(2.0 * tibia * g, MIN_DISTANCE);
    // Law of cosines in the thigh, tibia, g triangle: knee is the interior angle at the knee,
    // atHip and atAnkle the angles at either end of g. Stretched leg, g = thigh + tibia: knee =
    // acos(-1) = pi and atHip = atAnkle = 0; a farther foot clamps to the same values.
    const double knee = std::acos(clampUnit((thigh * thigh + tibia * tibia - g * g) / thighTibia));
    const double atHip = std::acos(clampUnit((thigh * thigh + g * g - tibia * tibia) / thighReach));
    const double atAnkle = std::acos(clampUnit((tibia * tibia + g * g - thigh * thigh) / tibiaReach));
    const double forward = std::atan2(px, d);

    // Before the offsets the three pitches sum to pi - knee - atHip - atAnkle = 0, since the
    // triangle's angles sum to pi, so the sole keeps the torso's pitch; the ankle roll cancels the
    // hip roll the same way.
    out[HIP_PITCH] = -(forward + atHip) - hipPitchOffset;
    out[KNEE_PITCH] = PI - knee - kneePitchOffset;
    out[ANKLE_PITCH] = forward - atAnkle - anklePitchOffset;
    out[HIP_ROLL] = std::atan2(py, pz);
    out[ANKLE_ROLL] = -out[HIP_ROLL];
    out[HIP_YAW] = yaw;
}

} // namespace walking
} // namespace control
