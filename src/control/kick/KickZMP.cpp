/*
 * Drives a one-legged kick through timed phases: moving the ZMP onto the support foot, lifting the
 * kicking foot, swinging it, putting it down and moving the ZMP back. reset derives the swing
 * profile constants and solves the lateral centre-of-mass curve once. update then advances the
 * clocks, picks the phase, sets the kicking foot's x and height, places both feet in the support
 * foot's frame, swings the shoulders and hands the feet to inverse kinematics. Changing parameters
 * through setParams or setParameter restarts the kick.
 */
#include "control/kick/KickZMP.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "control/walking/RaisedCosineRamp.h"
#include "tesmera_lib/math/MathUtils.h"

namespace control {
namespace kick {

namespace {

// Shoulder pitch at zero swing; the swing's asin is subtracted from it.
constexpr double HALF_PI = 1.5707963267948966;

// The arm swing's sine; a strong gain saturates at the horizontal arm
// instead of leaving asin's domain.
double clampUnit(double value) { return std::min(1.0, std::max(-1.0, value)); }

} // namespace

KickZMP::KickZMP(const KickZMPParams &params, bool kickWithLeftLeg,
                 const walking::RobotPhysicalParameters &physicalParameters,
                 walking::InverseKinematics &inverseKinematics)
    : params(params), kickWithLeftLeg(kickWithLeftLeg), physicalParameters(physicalParameters),
      inverseKinematics(inverseKinematics) {
    // The constructor does not validate; an unusable set only makes update throw.
    reset();
}

void KickZMP::setParams(const KickZMPParams &newParams) {
    newParams.validate("");
    params = newParams;
    reset();
}

void KickZMP::setParameter(Parameter &leaf) {
    // Read into a copy, so params is replaced only through setParams, after validation with the
    // file's source.
    KickZMPParams read = params;
    KickZMPParams::setKickParameters(leaf, read);
    read.validate(leaf.getSource());
    setParams(read);
}

void KickZMP::reset() {
    state = MOVE_ZMP_TO_SS;
    phaseTime = 0.0;
    elapsed = 0.0;
    paramsUsable = params.isValid();
    if (!paramsUsable) {
        // Nothing derived from an unusable set: update refuses to run on it.
        duration = tc = comA = comB = 0.0;
        c1 = c2 = c3 = c4 = c5 = c6 = 0.0;
        return;
    }
    duration = params.getDuration();
    // Pendulum time constant: zCom 0.3 with a gravity of 9.81 gives about 0.175.
    tc = std::sqrt(params.zCom / gravity);
    // Swing profile: constant acceleration over the first h of the swing, constant speed, then
    // constant deceleration over the last h, reaching 1 at the end. With accelerationMoveRatio
    // 0.4, h is 0.2 and b 0.8, so c1 is 3.125, c2 1.25 and c3 -0.125, giving 0.5 at mid-swing.
    const double h = params.accelerationMoveRatio / 2.0;
    const double b = 1.0 - h;
    c1 = 1.0 / (2.0 * h * b);
    c2 = 1.0 / b;
    c3 = -h / (2.0 * b);
    c4 = 1.0 / (h * b);
    c5 = -1.0 / (2.0 * h * b);
    c6 = 1.0 + c5;
    const double s = params.ySeparation;
    // Solved once for the whole kick, with the ZMP on the support foot (0) and ZMP and CoM both
    // starting and ending at ySeparation; update only evaluates comA and comB.
    solveZMP(0.0, s, s, s, s, comA, comB);
}

void KickZMP::update(double dt, representations::NaoJoints &joints) {
    if (!paramsUsable) {
        throw std::logic_error("the kick cannot run on its parameters: " + params.findProblem());
    }
    // NaN or negative steps count as no time, so the clocks never run back.
    if (!std::isfinite(dt) || dt < 0.0) {
        dt = 0.0;
    }
    elapsed += dt;
    phaseTime += dt;
    // Phases advance before the handler runs, so one large dt can skip whole phases.
    changeState();

    switch (state) {
    case MOVE_ZMP_TO_SS:
        moveZmpToSS();
        break;
    case TAKE_FOOT_OFF_THE_GROUND:
        takeFootOffTheGround();
        break;
    case KICK:
        kick();
        break;
    case PUT_FOOT_ON_THE_GROUND:
        putFootOnTheGround();
        break;
    default:
        moveZmpToDS();
        break;
    }

    // In the support foot's frame the torso starts and ends midway between
    // the feet and leans over the support foot in between.
    const double s = params.ySeparation;
    // Clamped at 1 so the CoM holds its end value once the kick is over.
    lateralCoM = getCoM(std::min(1.0, elapsed / duration), comA, comB, 0.0, s, s);
    FootPose support;
    support.height = params.zCom;
    FootPose kicking;
    kicking.x = kickingFootX;
    kicking.height = kickingFootHeight;
    // Example: with ySeparation 0.05 and lateralCoM 0.05, the feet sit at -0.05 and 0.05 about the
    // torso, with the torso midway between them.
    if (kickWithLeftLeg) {
        support.y = -lateralCoM;
        kicking.y = 2.0 * s - lateralCoM;
        leftFoot = kicking;
        rightFoot = support;
    } else {
        support.y = lateralCoM;
        kicking.y = lateralCoM - 2.0 * s;
        leftFoot = support;
        rightFoot = kicking;
    }

    // The arms swing against the kicking foot.
    const double reach = rightFoot.x - leftFoot.x;
    // A non-positive armLength turns the swing off instead of dividing by it.
    const double swing = physicalParameters.armLength > 0.0
                             ? params.armsCompensationFactor * reach / physicalParameters.armLength
                             : 0.0;
    // The two arms get opposite swings; clampUnit keeps each asin argument within [-1, 1].
    joints.leftShoulderPitch = HALF_PI - std::asin(clampUnit(swing));
    joints.rightShoulderPitch = HALF_PI - std::asin(clampUnit(-swing));

    inverseKinematics.computeJointsTargets(leftFoot.x, leftFoot.y, leftFoot.height, leftFoot.yaw, rightFoot.x,
                                           rightFoot.y, rightFoot.height, rightFoot.yaw, joints);
}

void KickZMP::changeState() {
    // The last phase is never left, so its phaseTime keeps growing; each pass removes one full
    // phase length and carries the overshoot into the next phase.
    while (state < MOVE_ZMP_TO_DS && phaseTime > phaseLength(state)) {
        phaseTime -= phaseLength(state);
        ++state;
    }
}

double KickZMP::phaseLength(int phase) const {
    switch (phase) {
    case MOVE_ZMP_TO_SS:
        return params.moveZmpDuration;
    case TAKE_FOOT_OFF_THE_GROUND:
    case PUT_FOOT_ON_THE_GROUND:
        return params.takeFootDuration;
    case KICK:
        return params.kickDuration;
    default:
        // The last phase lasts until the whole kick has passed.
        return params.moveZmpDuration;
    }
}

void KickZMP::moveZmpToSS() {
    kickingFootX = 0.0;
    kickingFootHeight = params.zCom;
}

void KickZMP::takeFootOffTheGround() {
    // Over this phase the foot's x goes from 0 to -kickAmplitude while the height value falls by
    // zFoot.
    const double u = computeTakeFrac(std::min(1.0, phaseTime / params.takeFootDuration));
    kickingFootX = -u * params.kickAmplitude;
    kickingFootHeight = params.zCom - u * params.zFoot;
}

void KickZMP::kick() {
    const double u = computeKickFrac(std::min(1.0, phaseTime / params.kickDuration));
    // Runs from -kickAmplitude to +kickAmplitude; u of 0.5 gives 0.
    kickingFootX = -params.kickAmplitude + 2.0 * params.kickAmplitude * u;
    kickingFootHeight = params.zCom - params.zFoot;
}

void KickZMP::putFootOnTheGround() {
    const double u = computeTakeFrac(std::min(1.0, phaseTime / params.takeFootDuration));
    kickingFootX = params.kickAmplitude - u * params.kickAmplitude;
    kickingFootHeight = params.zCom - params.zFoot + u * params.zFoot;
}

void KickZMP::moveZmpToDS() {
    kickingFootX = 0.0;
    kickingFootHeight = params.zCom;
}

double KickZMP::computeTakeFrac(double t) const {
    return walking::raisedCosineRamp(t, params.accelerationMoveRatio / 2.0);
}

double KickZMP::computeKickFrac(double t) const {
    const double h = params.accelerationMoveRatio / 2.0;
    // The pieces meet at t = h and t = 1 - h (0.875 for h 0.2 at the second), and the last reaches
    // 1 at t = 1.
    if (t < h) {
        return c1 * t * t;
    }
    if (t < 1.0 - h) {
        return c2 * t + c3;
    }
    return c4 * t + c5 * t * t + c6;
}

void KickZMP::solveZMP(double zmp, double zmpStart, double zmpEnd, double comStart, double comEnd, double &a,
                       double &b) const {
    lateralPendulum().solve(zmp, zmpStart, zmpEnd, comStart, comEnd, a, b);
}

double KickZMP::getCoM(double t, double a, double b, double zmp, double zmpStart, double zmpEnd) const {
    return lateralPendulum().com(t, a, b, zmp, zmpStart, zmpEnd);
}

walking::ZmpPendulum KickZMP::lateralPendulum() const {
    // Built on each call from the current tc, duration and moveZmpDuration.
    return walking::ZmpPendulum{tc, duration, params.moveZmpDuration};
}

KickZMP::Pose2D KickZMP::poseGlobal(const Pose2D &pose, const Pose2D &reference) {
    return tesmera_lib::math::relativeToGlobal(reference, pose);
}

KickZMP::Pose2D KickZMP::poseRelative(const Pose2D &pose, const Pose2D &reference) {
    return tesmera_lib::math::globalToRelative(reference, pose);
}

} // namespace kick
} // namespace control
