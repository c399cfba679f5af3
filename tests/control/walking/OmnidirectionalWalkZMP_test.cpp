/*
 * Drives the ZMP walk engine through its public loop and checks what it promises: where the swing
 * foot and torso land at each step, how forward speed ramps up, the two-step stop and the still
 * stance after it, odometry that sums to the planned displacement, odd time steps, finite joint
 * angles and refused parameter sets. The WalkEngine fixture builds one InverseKinematics, hands it
 * to the engine, then runs update cycle by cycle into a shared NaoJoints. A step boundary is
 * recognised by the swing flag toggling. Free tests call the pendulum solver and the phase
 * profiles directly on a const engine.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Pose2D.h"

namespace {

using control::walking::InverseKinematics;
using control::walking::OmnidirectionalWalkZMP;
using control::walking::OmnidirectionalWalkZMPParams;
using control::walking::RobotPhysicalParameters;
using representations::NaoJoints;
using tesmera_lib::math::Pose2D;

// Seconds per update. With the 0.2 s period of testParams a step takes ten updates, so
// runToNextStep's default of 100 cycles allows about ten steps before giving up.
constexpr double CYCLE = 0.02;

// The refusal cases below tie the first four arguments, in order, to period, zCom, zStep and
// doubleSupportRatio, and the sixth to armsCompensationFactor. Only the double support ratio
// varies between tests.
OmnidirectionalWalkZMPParams testParams(double doubleSupportRatio = 0.2) {
    return OmnidirectionalWalkZMPParams(0.2, 0.3, 0.02, doubleSupportRatio, 0.055, 0.5);
}

// ASSERT ends only this helper, not the calling test, at the first non-finite joint, so one bad
// update reports once; the index printed is the HINGE_JOINTS value.
void expectFinite(const NaoJoints &joints) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        ASSERT_TRUE(std::isfinite(joints.getValue(static_cast<NaoJoints::HINGE_JOINTS>(i)))) << "joint " << i;
    }
}

class WalkEngine : public ::testing::Test {
protected:
    WalkEngine()
        : kinematics(RobotPhysicalParameters::getNaoPhysicalParameters()),
          walk(testParams(), RobotPhysicalParameters::getNaoPhysicalParameters(), kinematics) {}

    // Runs control cycles until the next step boundary; false if none came.
    bool runToNextStep(int maximumCycles = 100) {
        // The flag is read once before the loop, so the first update that changes it ends the run
        // and leaves the engine just past the boundary.
        const bool swingFlag = walk.getSwingFlag();
        for (int i = 0; i < maximumCycles; ++i) {
            walk.update(CYCLE, joints);
            expectFinite(joints);
            if (walk.getSwingFlag() != swingFlag) {
                return true;
            }
        }
        return false;
    }

    // Declared before walk so that it is built first: members are initialised in declaration
    // order, and the engine's constructor is handed this object.
    InverseKinematics kinematics;
    OmnidirectionalWalkZMP walk;
    NaoJoints joints;
};

TEST_F(WalkEngine, SteppingInPlacePutsTheSwingFootTwoSeparationsBesideTheSupport) {
    const double s = testParams().ySeparation;
    walk.setDesiredVelocity(Pose2D());
    for (int step = 0; step < 6; ++step) {
        ASSERT_TRUE(runToNextStep());
        const double side = walk.getSwingFlag() ? 1.0 : -1.0; // the left foot swings when the flag is true
        EXPECT_NEAR(walk.getSwingEnd().translationX, 0.0, 1e-12);
        // Measured from the support foot: the swinging foot lands at twice the separation on its
        // own side and the torso halfway. Six steps let each foot swing three times.
        EXPECT_NEAR(walk.getSwingEnd().translationY, side * 2.0 * s, 1e-12);
        EXPECT_NEAR(walk.getSwingEnd().psi, 0.0, 1e-12);
        // The torso starts and ends each step midway between the feet.
        EXPECT_NEAR(walk.getTorsoEnd().translationY, side * s, 1e-12);
    }
}

TEST_F(WalkEngine, ForwardSpeedRampsUpByTwoTenthsThenByOneTenthPerStep) {
    walk.setDesiredVelocity(Pose2D(0.0, 1.0, 0.0));
    std::vector<double> speeds;
    for (int step = 0; step < 7; ++step) {
        ASSERT_TRUE(runToNextStep());
        speeds.push_back(walk.getCurrentVelocity().translationX);
    }
    // A desired 1.0 is reached in six steps: four rises of 0.2 up to 0.8, then two of 0.1 up to
    // 1.0, after which it holds. Each speed is read just after a boundary.
    const double expected[] = {0.2, 0.4, 0.6, 0.8, 0.9, 1.0, 1.0};
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        EXPECT_NEAR(speeds[i], expected[i], 1e-7) << "step " << i;
    }
}

TEST_F(WalkEngine, AStopRequestGivesTwoStandingStepsThenStops) {
    walk.setDesiredVelocity(Pose2D(0.0, 0.4, 0.0));
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(runToNextStep());
    }
    // One cycle into the next step, so the stop is requested mid-step rather than on a boundary.
    walk.update(CYCLE, joints);
    walk.requestStop();
    EXPECT_TRUE(walk.isStopping());

    // The current step finishes first. The step that then begins is the first stopping step,
    // already at zero forward speed.
    ASSERT_TRUE(runToNextStep());
    EXPECT_EQ(walk.getState(), OmnidirectionalWalkZMP::FIRST_STOPPING_STEP);
    EXPECT_EQ(walk.getCurrentVelocity().translationX, 0.0);
    ASSERT_TRUE(runToNextStep());
    EXPECT_EQ(walk.getState(), OmnidirectionalWalkZMP::SECOND_STOPPING_STEP);
    EXPECT_FALSE(walk.hasStopped());
    // The third boundary after the request ends the second stopping step.
    ASSERT_TRUE(runToNextStep());
    EXPECT_TRUE(walk.hasStopped());

    // Stopped, the engine holds its posture with the feet side by side and
    // reports no displacement however long it runs.
    const NaoJoints standing = joints;
    for (int i = 0; i < 50; ++i) {
        walk.update(CYCLE, joints);
        EXPECT_EQ(walk.getOdometry().translationX, 0.0);
        EXPECT_EQ(walk.getOdometry().translationY, 0.0);
        EXPECT_EQ(walk.getOdometry().psi, 0.0);
    }
    // lInfiniteNorm is the largest single joint change over the 50 idle cycles.
    EXPECT_NEAR((joints - standing).lInfiniteNorm(), 0.0, 1e-12);
    // The stopped feet stand two separations apart sideways, with no lead in x.
    EXPECT_NEAR(std::fabs(walk.getSwingStart().translationY), 2.0 * testParams().ySeparation, 1e-9);
    EXPECT_NEAR(walk.getSwingStart().translationX, 0.0, 1e-9);
}

TEST_F(WalkEngine, SummedOdometryOfAStraightWalkEqualsThePlannedDisplacement) {
    walk.setDesiredVelocity(Pose2D(0.0, 0.5, 0.0));
    Pose2D travelled; // composed in the torso frame of the start
    double planned = 0.0;
    // Each cycle's odometry is composed onto the running pose, so any turn would bend later
    // displacements. The plan is summed from each step's desired torso displacement, read just
    // after the flag changes.
    const auto run = [&](int cycles) {
        for (int i = 0; i < cycles; ++i) {
            const bool swingFlag = walk.getSwingFlag();
            walk.update(CYCLE, joints);
            travelled = tesmera_lib::math::relativeToGlobal(travelled, walk.getOdometry());
            if (walk.getSwingFlag() != swingFlag) {
                planned += walk.getDesiredTorsoDisplacement().translationX;
            }
        }
    };
    // 200 cycles are twenty steps of walking. The single-cycle loop stops on the exact cycle
    // hasStopped turns true, and 20 more cycles check that standing adds nothing.
    run(200);
    walk.requestStop();
    while (!walk.hasStopped()) {
        run(1);
    }
    run(20);

    // Makes sure a real distance was walked, so the equality below is not two zeros.
    EXPECT_GT(planned, 1.0);
    EXPECT_NEAR(travelled.translationX, planned, 1e-9);
    EXPECT_NEAR(travelled.translationY, 0.0, 1e-9);
    EXPECT_NEAR(travelled.psi, 0.0, 1e-12);
}

TEST_F(WalkEngine, OdometryIsZeroInAnUpdateThatDoesNotAdvance) {
    walk.setDesiredVelocity(Pose2D(0.0, 0.5, 0.0));
    for (int i = 0; i < 30; ++i) {
        walk.update(CYCLE, joints);
    }
    ASSERT_GT(walk.getOdometry().translationX, 0.0);
    // Zero, negative and NaN time steps must each leave the odometry at exactly zero.
    for (double dt : {0.0, -0.02, std::nan("")}) {
        walk.update(dt, joints);
        EXPECT_EQ(walk.getOdometry().translationX, 0.0) << dt;
        EXPECT_EQ(walk.getOdometry().translationY, 0.0) << dt;
    }
    // The displacement of the still update is not lost either: the next
    // advancing update reports it.
    walk.update(CYCLE, joints);
    EXPECT_GT(walk.getOdometry().translationX, 0.0);
}

TEST_F(WalkEngine, ATimeStepOfSeveralPeriodsWalksThroughEveryStepItCovers) {
    walk.setDesiredVelocity(Pose2D(0.0, 0.2, 0.0));
    // 3.5 periods in one call: three step boundaries pass and half a period remains as step time,
    // and the ramp has already reached the desired 0.2.
    walk.update(3.5 * testParams().period, joints);
    expectFinite(joints);
    EXPECT_NEAR(walk.getStepTime(), 0.5 * testParams().period, 1e-12);
    EXPECT_TRUE(walk.getSwingFlag()); // three steps: the flag switched three times
    EXPECT_NEAR(walk.getCurrentVelocity().translationX, 0.2, 1e-7);

    // A stall of hours stays bounded and reachable.
    walk.update(1e6, joints);
    expectFinite(joints);
    EXPECT_LT(walk.getStepTime(), testParams().period);
}

TEST_F(WalkEngine, ArmSwingStaysFiniteWithAnExcessiveGain) {
    OmnidirectionalWalkZMPParams params = testParams();
    // Far above the 0.5 of testParams; the shoulder pitch must still end within 0 to π.
    params.armsCompensationFactor = 100.0;
    walk.setWalkParams(params);
    walk.setDesiredVelocity(Pose2D(0.0, 1.0, 0.0));
    for (int i = 0; i < 100; ++i) {
        walk.update(CYCLE, joints);
        expectFinite(joints);
    }
    EXPECT_GE(joints.leftShoulderPitch, 0.0);
    EXPECT_LE(joints.leftShoulderPitch, M_PI);
}

TEST_F(WalkEngine, OmnidirectionalWalkingKeepsJointsFinite) {
    // The second Pose2D argument is the forward speed, as the tests above show; these sets mix it
    // with the other two components and their signs. 60 cycles give each about six steps.
    const Pose2D velocities[] = {Pose2D(0.8, 0.0, 0.0),  Pose2D(-0.8, 0.3, 0.0), Pose2D(0.0, 0.0, 0.3),
                                 Pose2D(0.0, -0.2, -0.3), Pose2D(0.5, 0.6, 0.2),  Pose2D(-1.0, -0.4, 0.1)};
    for (const Pose2D &velocity : velocities) {
        walk.setDesiredVelocity(velocity);
        for (int i = 0; i < 60; ++i) {
            walk.update(CYCLE, joints);
            expectFinite(joints);
        }
    }
}

TEST_F(WalkEngine, RefusesAnUnusableParameterSetAndKeepsTheActiveOne) {
    OmnidirectionalWalkZMPParams zeroPeriod = testParams();
    zeroPeriod.period = 0.0;
    // A refused set must not replace the active one.
    EXPECT_THROW(walk.setWalkParams(zeroPeriod), std::invalid_argument);
    EXPECT_EQ(walk.getWalkParams().period, testParams().period);

    // An engine built before the configuration is read refuses to walk on
    // the all-zero set rather than produce NaN angles.
    OmnidirectionalWalkZMP unconfigured(OmnidirectionalWalkZMPParams(),
                                        RobotPhysicalParameters::getNaoPhysicalParameters(), kinematics);
    // The default-constructed set is taken at construction. The refusal comes on the first update,
    // as a logic_error rather than invalid_argument.
    EXPECT_THROW(unconfigured.update(CYCLE, joints), std::logic_error);
}

// Boundary values of the centre of mass, also used as the ZMP's start and end in the solve below.
struct PendulumCase {
    double doubleSupportRatio;
    double start;
    double end;
};

class WalkPendulum : public ::testing::TestWithParam<PendulumCase> {};

TEST_P(WalkPendulum, CentreOfMassMeetsBothEndsOfTheStepAndMovesSmoothly) {
    InverseKinematics kinematics(RobotPhysicalParameters::getNaoPhysicalParameters());
    const PendulumCase &c = GetParam();
    const OmnidirectionalWalkZMP walk(testParams(c.doubleSupportRatio),
                                      RobotPhysicalParameters::getNaoPhysicalParameters(), kinematics);
    double a = 0.0;
    double b = 0.0;
    // Arguments in the order of ZmpPendulum::solve: a resting ZMP of zero, the ZMP start and end,
    // then the centre-of-mass start and end. a and b receive the coefficients that getCoM reuses
    // for phases from 0 to 1.
    walk.solveZMP(0.0, c.start, c.end, c.start, c.end, a, b);
    EXPECT_NEAR(walk.getCoM(0.0, a, b, 0.0, c.start, c.end), c.start, 1e-12);
    EXPECT_NEAR(walk.getCoM(1.0, a, b, 0.0, c.start, c.end), c.end, 1e-12);
    double previous = walk.getCoM(0.0, a, b, 0.0, c.start, c.end);
    // Each of 1000 steps of 0.001 in phase must move under 2 mm, which rules out jumps. The 0.9
    // case keeps everything at zero.
    for (int i = 1; i <= 1000; ++i) {
        const double com = walk.getCoM(i / 1000.0, a, b, 0.0, c.start, c.end);
        EXPECT_LT(std::fabs(com - previous), 0.002) << "phase " << i / 1000.0;
        previous = com;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, WalkPendulum,
                         ::testing::Values(PendulumCase{0.2, -0.055, 0.055}, PendulumCase{0.0, -0.055, 0.055},
                                           PendulumCase{0.5, -0.02, 0.07}, PendulumCase{0.9, 0.0, 0.0}));

TEST(WalkPhaseProfiles, SwingFootStaysDownDuringBothDoubleSupportPhases) {
    InverseKinematics kinematics(RobotPhysicalParameters::getNaoPhysicalParameters());
    const OmnidirectionalWalkZMP walk(testParams(0.3), RobotPhysicalParameters::getNaoPhysicalParameters(),
                                      kinematics);
    // With a ratio of 0.3 the samples fall in the double support at both ends of the step, 0.15
    // and 0.85 included, where the foot must still be down. The forward fraction is 0 before
    // mid-step and 1 after it.
    for (double t : {0.0, 0.1, 0.15, 0.85, 0.9, 0.999}) {
        EXPECT_EQ(walk.computeZFrac(t), 0.0) << t;
        EXPECT_EQ(walk.computeXFrac(t), t < 0.5 ? 0.0 : 1.0) << t;
    }
    // Mid-step is the top of the lift and halfway along the forward travel.
    EXPECT_NEAR(walk.computeZFrac(0.5), 1.0, 1e-12);
    EXPECT_NEAR(walk.computeXFrac(0.5), 0.5, 1e-12);
}

TEST(WalkParameters, RefusedSetsNameTheKeyTheFileAndTheMode) {
    struct Case {
        OmnidirectionalWalkZMPParams params;
        const char *key;
    };
    // The last case has both values positive, yet it is refused and blamed on the period.
    // doubleSupportRatio is refused at 1.0 and at −0.1, while 0.0 passes below.
    const Case cases[] = {
        {{0.0, 0.3, 0.02, 0.2, 0.055, 0.0}, "\"period\""},
        {{-0.2, 0.3, 0.02, 0.2, 0.055, 0.0}, "\"period\""},
        {{0.2, 0.0, 0.02, 0.2, 0.055, 0.0}, "\"zCom\""},
        {{0.2, -0.3, 0.02, 0.2, 0.055, 0.0}, "\"zCom\""},
        {{0.2, 0.3, 0.02, 1.0, 0.055, 0.0}, "\"doubleSupportRatio\""},
        {{0.2, 0.3, 0.02, -0.1, 0.055, 0.0}, "\"doubleSupportRatio\""},
        {{0.2, 0.3, std::nan(""), 0.2, 0.055, 0.0}, "\"zStep\""},
        {{0.2, 0.3, 0.02, 0.2, 0.055, INFINITY}, "\"armsCompensationFactor\""},
        {{30.0, 0.0001, 0.02, 0.2, 0.055, 0.0}, "\"period\""},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(c.params.isValid());
        try {
            // The path and mode serve only the message, which must quote the key, name the file
            // and quote the mode.
            c.params.validate("walk/sprint-parameters.json", "sprint");
            ADD_FAILURE() << "accepted a set refused for " << c.key;
        } catch (const std::invalid_argument &error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.key), std::string::npos) << message;
            EXPECT_NE(message.find("walk/sprint-parameters.json"), std::string::npos) << message;
            EXPECT_NE(message.find("\"sprint\""), std::string::npos) << message;
        }
    }
    EXPECT_TRUE(testParams().isValid());
    EXPECT_TRUE(testParams(0.0).isValid());
}

} // namespace
