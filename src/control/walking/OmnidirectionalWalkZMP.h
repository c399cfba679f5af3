#ifndef CONTROL_WALKING_OMNIDIRECTIONALWALKZMP_H
#define CONTROL_WALKING_OMNIDIRECTIONALWALKZMP_H

#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "control/walking/RaisedCosineRamp.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "control/walking/ZmpPendulum.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/utils/patterns/Configurable.h"

namespace control {
namespace walking {

// Omnidirectional walk: single steps of fixed period, each planned at its
// start in the frame of the new support foot. The torso follows the linear
// inverted pendulum for a ZMP resting on the support foot and moving
// linearly during the double support phases; the swing foot follows
// raised-cosine profiles and the arms swing against the feet.
class OmnidirectionalWalkZMP : public tesmera_lib::utils::patterns::Configurable<OmnidirectionalWalkZMP> {
public:
    using Pose2D = tesmera_lib::math::Pose2D;

    static constexpr double DEFAULT_LEFT_SHOULDER_YAW_OFFSET = 0.3490658503988659;
    static constexpr double DEFAULT_LEFT_ARM_ROLL_OFFSET = -1.5707963267948966;

    enum State {
        WALKING = 0,
        STOP_REQUESTED = 1,
        FIRST_STOPPING_STEP = 2,
        SECOND_STOPPING_STEP = 3,
        STOPPED = 4,
    };

    // A whole stall of more than this many steps is not walked through: the
    // extra steps are dropped so that one update stays bounded in time.
    static const int MAX_STEPS_PER_UPDATE = 100;

    // The parameter set may still be unusable (the all-zero record before the
    // configuration is read); it must be replaced before the first update.
    // The inverse kinematics is borrowed and must outlive the engine.
    OmnidirectionalWalkZMP(const OmnidirectionalWalkZMPParams &params,
                           const RobotPhysicalParameters &physicalParameters, InverseKinematics &inverseKinematics);

    // Throws std::invalid_argument for a set that cannot drive the walk; the
    // active set then stays as it was.
    void setWalkParams(const OmnidirectionalWalkZMPParams &params);
    const OmnidirectionalWalkZMPParams &getWalkParams() const { return params; }

    // x, y in m/s, psi in rad/s; a component that is not finite counts as 0.
    void setDesiredVelocity(const Pose2D &velocity);
    void restart();

    // Advances the walk by dt seconds (as many steps as dt covers; a negative
    // or non-finite dt counts as 0) and writes the twelve leg joints and the
    // shoulder pitch, shoulder yaw and arm roll of both arms. Throws
    // std::logic_error while the active parameter set is unusable.
    void update(double dt, representations::NaoJoints &joints);

    void requestStop();
    bool isStopping() const { return state != WALKING; }
    bool hasStopped() const { return state == STOPPED; }

    // The torso displacement of the last update, in the torso frame of the
    // update before; zero when that update did not move the walk forward
    // (dt of 0 or less, or the walk already stopped).
    Pose2D getOdometry() const { return odometry; }
    Pose2D getDesiredTorsoDisplacement() const;

    // The steps of the walk, exposed for inspection.
    void computeNewStep();
    // Pendulum coefficients for a ZMP going linearly from zmpStart to the
    // resting zmp, resting, then going linearly to zmpEnd, with the centre of
    // mass at comStart at the step's start and at comEnd at its end.
    void solveZMP(double zmp, double zmpStart, double zmpEnd, double comStart, double comEnd, double &a,
                  double &b) const;
    // Centre of mass at phase t of the step.
    double getCoM(double t, double a, double b, double zmp, double zmpStart, double zmpEnd) const;
    void computeTorsoToAttainCoM(double t, double x, double y, representations::NaoJoints &joints);
    Pose2D limitTorso(const Pose2D &start, const Pose2D &displacement) const;
    void switchSwingFoot() { swingFlag = !swingFlag; }
    double computeXFrac(double t) const { return raisedCosineRamp(t, params.doubleSupportRatio / 2.0); }
    double computeYFrac(double t) const { return raisedCosineRamp(t, params.doubleSupportRatio / 2.0); }
    double computeZFrac(double t) const;
    double computeThetaFrac(double t) const { return raisedCosineRamp(t, params.doubleSupportRatio / 2.0); }
    // pose given in the frame of reference, in the frame reference is given in.
    static Pose2D poseGlobal(const Pose2D &pose, const Pose2D &reference);
    // pose expressed in the frame of reference.
    static Pose2D poseRelative(const Pose2D &pose, const Pose2D &reference);

    bool getSwingFlag() const { return swingFlag; }
    int getState() const { return state; }
    double getStepTime() const { return stepTime; }
    double getTc() const { return tc; }
    const Pose2D &getTorsoPose() const { return torsoPose; }
    const Pose2D &getTorsoStart() const { return torsoStart; }
    const Pose2D &getTorsoEnd() const { return torsoEnd; }
    const Pose2D &getSwingStart() const { return swingStart; }
    const Pose2D &getSwingEnd() const { return swingEnd; }
    const Pose2D &getDesiredVelocity() const { return desiredVelocity; }
    const Pose2D &getCurrentVelocity() const { return currentVelocity; }
    // The feet of the last update in the torso frame (heading in psi).
    const Pose2D &getLeftFoot() const { return leftFoot; }
    const Pose2D &getRightFoot() const { return rightFoot; }

private:
    // The pendulum of one step: each double support phase moves the ZMP.
    ZmpPendulum stepPendulum() const;

    bool swingFlag = false;
    Pose2D torsoPose;
    int state = WALKING;
    OmnidirectionalWalkZMPParams params;
    bool paramsUsable = false;
    InverseKinematics &inverseKinematics;
    RobotPhysicalParameters physicalParameters;
    double gravity = OmnidirectionalWalkZMPParams::GRAVITY;
    double tc = 0.0;
    Pose2D swingStart;
    Pose2D swingEnd;
    Pose2D torsoStart;
    Pose2D torsoEnd;
    double stepTime = 0.0;
    Pose2D desiredVelocity;
    Pose2D currentVelocity;
    Pose2D lastTorsoPose;
    Pose2D odometry;
    Pose2D leftFoot;
    Pose2D rightFoot;
};

} // namespace walking
} // namespace control

#endif
