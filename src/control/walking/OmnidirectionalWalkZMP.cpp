/*
 * Plans one step per period and follows it with an inverted pendulum. update advances the step
 * time; each time a period passes, computeNewStep moves the stop sequence on, ramps the commanded
 * velocity toward the desired one, makes the landed swing foot the origin of a new step frame and
 * plans the torso's end and the swing foot's target. Within a step, the pendulum gives the centre
 * of mass, and computeTorsoToAttainCoM interpolates torso and swing foot, writes the legs through
 * the borrowed InverseKinematics and sets the arms. A usable parameter set must be in place before
 * update.
 */
#include "control/walking/OmnidirectionalWalkZMP.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "control/walking/RaisedCosineRamp.h"
#include "tesmera_lib/math/MathUtils.h"

namespace control {
namespace walking {

using representations::NaoJoints;
using tesmera_lib::math::MathUtils;
using Pose2D = OmnidirectionalWalkZMP::Pose2D;

namespace {

constexpr double PI = tesmera_lib::math::MathUtils::PI;
constexpr double HALF_PI = 1.5707963267948966;
constexpr double RIGHT_SHOULDER_YAW_OFFSET = -0.3490658503988659;

// The velocity ramp per step: the forward bounds are the single-precision
// 0.1 and 0.2 widened to double.
constexpr double FAST_FORWARD_SPEED = 0.8;
constexpr double SLOW_FORWARD_RAMP = 0.10000000149011612;
constexpr double FAST_FORWARD_RAMP = 0.20000000298023224;
constexpr double SIDEWAYS_RAMP = 0.1;
constexpr double TURN_RAMP = 1.0471975511965976;

// Moves at most maximumChange toward desired: current 0, desired 0.5 and limit 0.2 give 0.2; a gap
// within the limit lands exactly on desired.
double rampToward(double current, double desired, double maximumChange) {
    return current + std::max(-maximumChange, std::min(maximumChange, desired - current));
}

// Keeps NaN or infinite commands out of the velocity ramp.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

double clampUnit(double value) { return std::max(-1.0, std::min(1.0, value)); }

} // namespace

// Namespace-scope definition of the in-class constant, needed before C++17 wherever it is
// odr-used.
const int OmnidirectionalWalkZMP::MAX_STEPS_PER_UPDATE;

// An unusable set is only recorded, and update throws until setWalkParams succeeds. max(0.0, zCom)
// turns a negative or NaN zCom into tc 0 instead of NaN. restart lays out the first poses from
// ySeparation.
OmnidirectionalWalkZMP::OmnidirectionalWalkZMP(const OmnidirectionalWalkZMPParams &params,
                                               const RobotPhysicalParameters &physicalParameters,
                                               InverseKinematics &inverseKinematics)
    : params(params), inverseKinematics(inverseKinematics), physicalParameters(physicalParameters) {
    paramsUsable = params.isValid();
    tc = std::sqrt(std::max(0.0, params.zCom) / gravity);
    restart();
}

void OmnidirectionalWalkZMP::setWalkParams(const OmnidirectionalWalkZMPParams &newParams) {
    // Checked before assigning, so a refused set leaves params and tc as they were. restart is not
    // called here; the planned poses stay.
    const std::string problem = newParams.findProblem();
    if (!problem.empty()) {
        throw std::invalid_argument("walk parameters refused: " + problem);
    }
    params = newParams;
    paramsUsable = true;
    tc = std::sqrt(params.zCom / gravity);
}

void OmnidirectionalWalkZMP::setDesiredVelocity(const Pose2D &velocity) {
    desiredVelocity =
        Pose2D(finiteOrZero(velocity.psi), finiteOrZero(velocity.translationX), finiteOrZero(velocity.translationY));
}

void OmnidirectionalWalkZMP::restart() {
    // In the frame of the support foot at the origin, the torso starts halfway at -s and the other
    // foot at -2s; lastTorsoPose equals the torso, so the first odometry is zero.
    const double s = params.ySeparation;
    stepTime = 0.0;
    state = WALKING;
    swingFlag = false;
    torsoStart = torsoEnd = Pose2D(0.0, 0.0, -s);
    swingStart = swingEnd = Pose2D(0.0, 0.0, -2.0 * s);
    torsoPose = torsoStart;
    currentVelocity = Pose2D();
    lastTorsoPose = Pose2D(0.0, 0.0, -s);
    odometry = Pose2D();
}

void OmnidirectionalWalkZMP::update(double dt, NaoJoints &joints) {
    if (!paramsUsable) {
        throw std::logic_error("the walk engine has no usable parameter set");
    }
    // The negated form also catches NaN; a negative dt is zeroed, not run backward.
    if (!(dt > 0.0) || !std::isfinite(dt)) {
        dt = 0.0;
    }
    // Taken before any step is computed, so the cycle in which the walk reaches STOPPED still
    // reports its motion.
    const bool advancing = dt > 0.0 && state != STOPPED;

    const double period = params.period;
    stepTime += dt;
    if (state == STOPPED) {
        stepTime = 0.0;
    }
    // A stall longer than a step walks through every step it covers, so the
    // phase stays below 1 and the planned feet stay within reach.
    int steps = 0;
    // Each pass consumes one period; a step that ends in STOPPED zeroes stepTime and so ends the
    // loop.
    while (stepTime >= period) {
        stepTime -= period;
        computeNewStep();
        if (state == STOPPED) {
            stepTime = 0.0;
        }
        // After MAX_STEPS_PER_UPDATE steps the rest of the backlog is dropped: fmod leaves less
        // than one period, which ends the loop.
        if (++steps == MAX_STEPS_PER_UPDATE) {
            stepTime = std::fmod(stepTime, period);
        }
    }

    const double t = stepTime / period;
    double a = 0.0;
    double b = 0.0;
    // Each axis is solved on its own, with the resting ZMP at the step-frame origin, the support
    // foot, and the centre of mass at the torso's start and end.
    solveZMP(0.0, torsoStart.translationX, torsoEnd.translationX, torsoStart.translationX, torsoEnd.translationX, a, b);
    const double x = getCoM(t, a, b, 0.0, torsoStart.translationX, torsoEnd.translationX);
    solveZMP(0.0, torsoStart.translationY, torsoEnd.translationY, torsoStart.translationY, torsoEnd.translationY, a, b);
    const double y = getCoM(t, a, b, 0.0, torsoStart.translationY, torsoEnd.translationY);
    computeTorsoToAttainCoM(t, x, y, joints);

    // Only a walk that moved on displaces the torso; a standing or stopped
    // engine reports zero instead of its last displacement, which modeling
    // would otherwise add up every cycle.
    if (advancing) {
        // computeNewStep re-bases lastTorsoPose into each new step frame, so this difference stays
        // within one frame across a step change.
        odometry = poseRelative(torsoPose, lastTorsoPose);
        lastTorsoPose = torsoPose;
    } else {
        odometry = Pose2D();
    }
}

void OmnidirectionalWalkZMP::requestStop() {
    // Only a walking engine enters the stop sequence; calls during it change nothing.
    if (state == WALKING) {
        state = STOP_REQUESTED;
    }
}

Pose2D OmnidirectionalWalkZMP::getDesiredTorsoDisplacement() const {
    // Velocity times period: a period of 0.5 s at 0.2 m/s forward gives 0.1 m per step.
    const double period = params.period;
    return Pose2D(period * currentVelocity.psi, period * currentVelocity.translationX,
                  period * currentVelocity.translationY);
}

void OmnidirectionalWalkZMP::computeNewStep() {
    // ++state relies on STOP_REQUESTED, FIRST_STOPPING_STEP, SECOND_STOPPING_STEP and STOPPED
    // following one another in the enum; each new step moves the sequence one state on.
    if (state == STOP_REQUESTED || state == FIRST_STOPPING_STEP || state == SECOND_STOPPING_STEP) {
        ++state;
    }

    // Below 0.8 the forward ramp is about 0.2 per step, from 0.8 on about 0.1: from 0.75 toward
    // 1.0 the speed goes to 0.95, then to 1.0.
    const double forwardRamp =
        currentVelocity.translationX >= FAST_FORWARD_SPEED ? SLOW_FORWARD_RAMP : FAST_FORWARD_RAMP;
    currentVelocity.translationX = rampToward(currentVelocity.translationX, desiredVelocity.translationX, forwardRamp);
    currentVelocity.translationY =
        rampToward(currentVelocity.translationY, desiredVelocity.translationY, SIDEWAYS_RAMP);
    currentVelocity.psi = rampToward(currentVelocity.psi, desiredVelocity.psi, TURN_RAMP);
    // The stopping steps stand still, and so does the step a stopped walk
    // holds at its start.
    if (state == FIRST_STOPPING_STEP || state == SECOND_STOPPING_STEP || state == STOPPED) {
        currentVelocity = Pose2D();
    }

    switchSwingFoot();

    // The landed swing foot becomes the support foot and the origin of the
    // new step frame.
    const Pose2D origin;
    // The old torso end and the old support foot, the origin, are re-expressed relative to the
    // landed swing foot.
    torsoStart = poseRelative(torsoEnd, swingEnd);
    swingStart = poseRelative(origin, swingEnd);
    lastTorsoPose = poseRelative(lastTorsoPose, swingEnd);

    const Pose2D displacement = getDesiredTorsoDisplacement();
    torsoEnd = limitTorso(torsoStart, displacement);

    // Turning and side-stepping lead with the swing foot: towards the swing
    // side, the foot is placed for the torso one step further on.
    const Pose2D further(torsoEnd.psi + displacement.psi, torsoEnd.translationX + displacement.translationX,
                         torsoEnd.translationY + displacement.translationY);
    const bool turnTowardSwing = swingFlag ? displacement.psi >= 0.0 : displacement.psi < 0.0;
    const bool sidewaysTowardSwing = swingFlag ? displacement.translationY >= 0.0 : displacement.translationY < 0.0;
    const Pose2D &reference = turnTowardSwing ? further : torsoEnd;
    const Pose2D &lateralSource = sidewaysTowardSwing ? further : torsoEnd;

    const double s = params.ySeparation;
    const double c = std::cos(reference.psi);
    const double sn = std::sin(reference.psi);
    // lateral is lateralSource's offset from reference along reference's left axis plus s toward
    // the swing side; forward is half the step's forward travel plus torsoEnd's offset along
    // reference's heading. Walking straight, lateral = ±s and, at period 0.5 s and 0.2 m/s,
    // forward = 0.05 m: the foot lands s beside the torso end and 5 cm ahead.
    const double lateral = (lateralSource.translationY - reference.translationY) * c -
                           (lateralSource.translationX - reference.translationX) * sn + (swingFlag ? s : -s);
    const double forward = params.period * currentVelocity.translationX / 2.0 +
                           (torsoEnd.translationX - reference.translationX) * c +
                           (torsoEnd.translationY - reference.translationY) * sn;
    swingEnd = Pose2D(MathUtils::normalizeAngle(reference.psi), reference.translationX + forward * c - lateral * sn,
                      reference.translationY + forward * sn + lateral * c);
}

void OmnidirectionalWalkZMP::solveZMP(double zmp, double zmpStart, double zmpEnd, double comStart, double comEnd,
                                      double &a, double &b) const {
    stepPendulum().solve(zmp, zmpStart, zmpEnd, comStart, comEnd, a, b);
}

double OmnidirectionalWalkZMP::getCoM(double t, double a, double b, double zmp, double zmpStart, double zmpEnd) const {
    return stepPendulum().com(t, a, b, zmp, zmpStart, zmpEnd);
}

ZmpPendulum OmnidirectionalWalkZMP::stepPendulum() const {
    // The third value is half the double-support time: ratio 0.2 with period 0.5 s gives 0.05 s.
    // Built afresh on each call from the current params and tc.
    return ZmpPendulum{tc, params.period, params.doubleSupportRatio * params.period / 2.0};
}

void OmnidirectionalWalkZMP::computeTorsoToAttainCoM(double t, double x, double y, NaoJoints &joints) {
    const double thetaFrac = computeThetaFrac(t);
    torsoPose = Pose2D(torsoStart.psi + (torsoEnd.psi - torsoStart.psi) * thetaFrac, x, y);

    const double xFrac = computeXFrac(t);
    const double yFrac = computeYFrac(t);
    const Pose2D swing(swingStart.psi + (swingEnd.psi - swingStart.psi) * thetaFrac,
                       swingStart.translationX + (swingEnd.translationX - swingStart.translationX) * xFrac,
                       swingStart.translationY + (swingEnd.translationY - swingStart.translationY) * yFrac);

    const Pose2D supportFoot = poseRelative(Pose2D(), torsoPose);
    const Pose2D swingFoot = poseRelative(swing, torsoPose);
    // Heights are of the torso above each sole, so lifting the swing foot by computeZFrac * zStep
    // shortens that leg's height.
    const double supportHeight = params.zCom;
    const double swingHeight = params.zCom - computeZFrac(t) * params.zStep;

    leftFoot = swingFlag ? swingFoot : supportFoot;
    rightFoot = swingFlag ? supportFoot : swingFoot;
    const double leftHeight = swingFlag ? swingHeight : supportHeight;
    const double rightHeight = swingFlag ? supportHeight : swingHeight;
    inverseKinematics.computeJointsTargets(leftFoot.translationX, leftFoot.translationY, leftHeight, leftFoot.psi,
                                           rightFoot.translationX, rightFoot.translationY, rightHeight, rightFoot.psi,
                                           joints);

    // Each arm swings against the opposite foot. A large gain would push the
    // asin argument out of [-1, 1]; the arm then stays at its extreme.
    const double gain = params.armsCompensationFactor / physicalParameters.armLength;
    joints.leftShoulderPitch = HALF_PI - std::asin(clampUnit(gain * rightFoot.translationX));
    joints.rightShoulderPitch = HALF_PI - std::asin(clampUnit(gain * leftFoot.translationX));
    joints.leftShoulderYaw = DEFAULT_LEFT_SHOULDER_YAW_OFFSET;
    joints.rightShoulderYaw = RIGHT_SHOULDER_YAW_OFFSET;
    joints.leftArmRoll = DEFAULT_LEFT_ARM_ROLL_OFFSET;
    joints.rightArmRoll = HALF_PI;
}

Pose2D OmnidirectionalWalkZMP::limitTorso(const Pose2D &start, const Pose2D &displacement) const {
    const double s = params.ySeparation;
    Pose2D end(start.psi + displacement.psi, start.translationX + displacement.translationX,
               start.translationY + displacement.translationY);
    // The torso end may not cross to the support side: with swingFlag false and s = 0.05, a start
    // y of -0.05 plus a displacement of +0.03 gives -0.02, clamped to -0.05; the yaw likewise only
    // turns toward the swing side.
    if (swingFlag) {
        end.translationY = std::max(end.translationY, s);
        end.psi = std::max(end.psi, 0.0);
    } else {
        end.translationY = std::min(end.translationY, -s);
        end.psi = std::min(end.psi, 0.0);
    }
    return end;
}

double OmnidirectionalWalkZMP::computeZFrac(double t) const {
    const double h = params.doubleSupportRatio / 2.0;
    // Zero in both double-support halves, a raised cosine in between peaking at mid-step: h = 0.1
    // and t = 0.5 give (1 - cos pi) / 2 = 1.
    if (t > h && t < 1.0 - h) {
        return (1.0 - std::cos(2.0 * PI * (t - h) / (1.0 - 2.0 * h))) / 2.0;
    }
    return 0.0;
}

Pose2D OmnidirectionalWalkZMP::poseGlobal(const Pose2D &pose, const Pose2D &reference) {
    // The library takes the reference first, the reverse of this method's argument order;
    // poseRelative below does the same.
    return tesmera_lib::math::relativeToGlobal(reference, pose);
}

Pose2D OmnidirectionalWalkZMP::poseRelative(const Pose2D &pose, const Pose2D &reference) {
    return tesmera_lib::math::globalToRelative(reference, pose);
}

} // namespace walking
} // namespace control
