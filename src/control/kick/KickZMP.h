#ifndef CONTROL_KICK_KICKZMP_H
#define CONTROL_KICK_KICKZMP_H

#include "control/kick/KickZMPParams.h"
#include "control/walking/InverseKinematics.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "control/walking/ZmpPendulum.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/utils/patterns/Configurable.h"

namespace control {
namespace kick {

// A kick generated online: the centre of mass moves over the support foot
// along the linear inverted pendulum, the kicking foot is lifted, drawn back,
// swung forward through the ball, put down, and the weight shifts back.
class KickZMP : public tesmera_lib::utils::patterns::Configurable<KickZMP> {
public:
    using Pose2D = tesmera_lib::math::Pose2D;
    using Parameter = KickZMPParams::Parameter;

    enum Phase {
        MOVE_ZMP_TO_SS = 0,
        TAKE_FOOT_OFF_THE_GROUND = 1,
        KICK = 2,
        PUT_FOOT_ON_THE_GROUND = 3,
        MOVE_ZMP_TO_DS = 4,
    };

    // A foot relative to the torso centre: height is that of the torso
    // centre above the sole.
    struct FootPose {
        double x = 0.0;
        double y = 0.0;
        double height = 0.0;
        double yaw = 0.0;
    };

    // The parameter set may still be unusable (the all-zero record before the
    // configuration is read); it must then be replaced before the first
    // update. The inverse kinematics is borrowed and must outlive the engine.
    KickZMP(const KickZMPParams &params, bool kickWithLeftLeg,
            const walking::RobotPhysicalParameters &physicalParameters,
            walking::InverseKinematics &inverseKinematics);

    // Replaces the parameter set and resets the kick. Throws
    // std::invalid_argument for a set that cannot drive the kick; the
    // current set then stays.
    void setParams(const KickZMPParams &params);
    const KickZMPParams &getParams() const { return params; }
    // Reads the kick leaf over the current set and takes the result as
    // setParams does; a refused value is reported with the leaf's file, and
    // the current set then stays.
    void setParameter(Parameter &leaf);

    // Back to the start of the kick with the derived values recomputed.
    void reset();

    // Advances the kick by dt seconds (a negative or non-finite dt counts as
    // 0), across as many phases as dt covers, and writes the twelve leg joints
    // and both shoulder pitches. Throws std::logic_error while the parameter
    // set is unusable.
    void update(double dt, representations::NaoJoints &joints);

    bool hasKicked() const { return elapsed > duration; }

    // Lift and put-down profile: raised cosine between h and 1 - h,
    // h = accelerationMoveRatio / 2.
    double computeTakeFrac(double t) const;
    // Swing profile: constant acceleration up to h, constant speed, constant
    // deceleration after 1 - h.
    double computeKickFrac(double t) const;
    // Pendulum coefficients over the whole kick for a ZMP going linearly from
    // zmpStart to the resting zmp during the first moveZmpDuration, resting,
    // then going linearly to zmpEnd during the last one, with the centre of
    // mass at comStart at the start and at comEnd at the end.
    void solveZMP(double zmp, double zmpStart, double zmpEnd, double comStart, double comEnd, double &a,
                  double &b) const;
    // Centre of mass at the fraction t of the kick.
    double getCoM(double t, double a, double b, double zmp, double zmpStart, double zmpEnd) const;
    // pose given in the frame of reference, in the frame reference is given in.
    static Pose2D poseGlobal(const Pose2D &pose, const Pose2D &reference);
    // pose expressed in the frame of reference.
    static Pose2D poseRelative(const Pose2D &pose, const Pose2D &reference);

    int getState() const { return state; }
    bool isKickingWithLeftLeg() const { return kickWithLeftLeg; }
    double getDuration() const { return duration; }
    double getElapsed() const { return elapsed; }
    double getPhaseTime() const { return phaseTime; }
    double getTc() const { return tc; }
    // Lateral distance from the torso centre to the support foot at the last
    // update: ySeparation at rest, near 0 with the weight on the support foot.
    double getLateralCoM() const { return lateralCoM; }
    const FootPose &getLeftFoot() const { return leftFoot; }
    const FootPose &getRightFoot() const { return rightFoot; }

private:
    // Moves on while the phase time exceeds the phase's length, carrying the
    // excess into the next phase.
    void changeState();
    double phaseLength(int phase) const;
    // The kicking foot's x and height in each phase.
    void moveZmpToSS();
    void takeFootOffTheGround();
    void kick();
    void putFootOnTheGround();
    void moveZmpToDS();
    // The pendulum of the whole kick: the weight shifts move the ZMP.
    walking::ZmpPendulum lateralPendulum() const;

    double gravity = KickZMPParams::GRAVITY;
    int state = MOVE_ZMP_TO_SS;
    KickZMPParams params;
    bool paramsUsable = false;
    bool kickWithLeftLeg;
    walking::RobotPhysicalParameters physicalParameters;
    walking::InverseKinematics &inverseKinematics;
    double duration = 0.0;
    double elapsed = 0.0;
    double phaseTime = 0.0;
    double tc = 0.0;
    // Lateral pendulum coefficients.
    double comA = 0.0;
    double comB = 0.0;
    // Swing profile coefficients.
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;
    double c4 = 0.0;
    double c5 = 0.0;
    double c6 = 0.0;
    double kickingFootX = 0.0;
    double kickingFootHeight = 0.0;
    double lateralCoM = 0.0;
    FootPose leftFoot;
    FootPose rightFoot;
};

} // namespace kick
} // namespace control

#endif
