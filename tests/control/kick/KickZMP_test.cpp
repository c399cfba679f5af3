/*
 * Drives KickZMP through whole kicks and checks the foot and lateral CoM targets, the states and
 * the joints it writes. Each update adds dt to the elapsed time. One call can cross several
 * phases, from MOVE_ZMP_TO_SS through TAKE_FOOT_OFF_THE_GROUND and KICK to the end state
 * MOVE_ZMP_TO_DS. The fixture passes its single InverseKinematics to every kick that makeKick
 * builds. Parameter sets come from the defaults, from literal values at the edge of what
 * findProblem accepts, or from the shipped configuration file.
 */
#include "control/kick/KickZMP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>

#include "tesmera_lib/utils/patterns/LeafParameter.h"
#include "utils/configure_tree/control/KickNodeCreator.h"

namespace {

using control::kick::KickZMP;
using control::kick::KickZMPParams;
using control::walking::InverseKinematics;
using control::walking::RobotPhysicalParameters;
using representations::NaoJoints;
using Leaf = tesmera_lib::utils::patterns::LeafParameter<boost::property_tree::ptree, std::string>;

constexpr double PI = 3.141592653589793;

// Reads kick parameters through the same node creator used for the configuration tree and
// validates them. If the shipped file is unusable, the error names it here instead of showing up
// later as bad motion.
KickZMPParams shippedParams() {
    auto leaf = utils::configure_tree::control::KickNodeCreator(TESMERA_SOURCE_DIR "/configuration/core/")
                    .generateNode();
    KickZMPParams params;
    KickZMPParams::setKickParameters(*leaf, params);
    params.validate(leaf->getSource());
    return params;
}

::testing::AssertionResult allFinite(const NaoJoints &joints) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        if (!std::isfinite(joints.getValue(joint))) {
            return ::testing::AssertionFailure() << NaoJoints::getSensorName(joint) << " = " << joints.getValue(joint);
        }
    }
    return ::testing::AssertionSuccess();
}

class KickZMPTest : public ::testing::Test {
protected:
    KickZMPTest() : inverseKinematics(RobotPhysicalParameters::getNaoPhysicalParameters()) {}

    std::unique_ptr<KickZMP> makeKick(const KickZMPParams &params, bool kickWithLeftLeg = false) {
        return std::make_unique<KickZMP>(params, kickWithLeftLeg, RobotPhysicalParameters::getNaoPhysicalParameters(),
                                         inverseKinematics);
    }

    // The kicks are locals in each test body, so they are destroyed before this member is.
    InverseKinematics inverseKinematics;
    const KickZMPParams defaults = KickZMPParams::getDefaultKickZMPParams();
    // Output buffer that successive updates in one test overwrite.
    NaoJoints joints;
};

// With the default 1.6 s kick, 1e-9 s before the end the state is already MOVE_ZMP_TO_DS but
// hasKicked is still false. The next 2e-9 s crosses the end. After reset, 0.1 s puts the kick back
// in the first phase.
TEST_F(KickZMPTest, DefaultKickLastsOnePointSixSecondsAndStartsAgainAfterReset) {
    auto kick = makeKick(defaults);
    kick->update(1.6 - 1e-9, joints);
    EXPECT_EQ(kick->getState(), KickZMP::MOVE_ZMP_TO_DS);
    EXPECT_FALSE(kick->hasKicked());
    kick->update(2e-9, joints);
    EXPECT_TRUE(kick->hasKicked());

    kick->reset();
    EXPECT_FALSE(kick->hasKicked());
    kick->update(0.1, joints);
    EXPECT_EQ(kick->getState(), KickZMP::MOVE_ZMP_TO_SS);
}

// At the start the lateral CoM equals ySeparation and the feet sit at ±ySeparation. By 0.8 s the
// CoM is within 5% of zero. The left foot's y follows the CoM, and the right foot stays 2 ×
// ySeparation below it.
TEST_F(KickZMPTest, TorsoLeansOverTheSupportFootAndComesBackToTheMiddle) {
    const double s = defaults.ySeparation;
    auto kick = makeKick(defaults);

    kick->update(0.0, joints);
    EXPECT_NEAR(kick->getLateralCoM(), s, 1e-12);
    EXPECT_NEAR(kick->getLeftFoot().y, s, 1e-12);
    EXPECT_NEAR(kick->getRightFoot().y, -s, 1e-12);

    kick->update(0.8, joints);
    EXPECT_LT(std::fabs(kick->getLateralCoM()), 0.05 * s) << "mid-kick the torso is over the support foot";
    EXPECT_NEAR(kick->getLeftFoot().y, kick->getLateralCoM(), 1e-15);
    EXPECT_NEAR(kick->getRightFoot().y, kick->getLateralCoM() - 2.0 * s, 1e-15);

    // 0.8 + 0.8 = 1.6 s, the end of the default kick, so the CoM is back at ySeparation. Extra
    // time leaves it there.
    kick->update(0.8, joints);
    EXPECT_NEAR(kick->getLateralCoM(), s, 1e-9);
    kick->update(0.5, joints);
    EXPECT_NEAR(kick->getLateralCoM(), s, 1e-9) << "stays in the middle once the kick is over";
}

// A foot on the ground has height zCom and a lifted foot has zCom − zFoot. The right foot is drawn
// back to −kickAmplitude, swings through x = 0 at half of kickDuration and ends at +kickAmplitude,
// while the support foot stays at x = 0.
TEST_F(KickZMPTest, SwingPassesUnderTheTorsoAtMidSwingAndEndsAtTheAmplitude) {
    const double amplitude = defaults.kickAmplitude;
    const double lifted = defaults.zCom - defaults.zFoot;
    auto kick = makeKick(defaults);

    kick->update(defaults.moveZmpDuration + defaults.takeFootDuration, joints);
    EXPECT_NEAR(kick->getRightFoot().x, -amplitude, 1e-12) << "drawn back before the swing";
    EXPECT_NEAR(kick->getRightFoot().height, lifted, 1e-12);

    kick->update(defaults.kickDuration / 2.0, joints);
    EXPECT_EQ(kick->getState(), KickZMP::KICK);
    EXPECT_NEAR(kick->getRightFoot().x, 0.0, 1e-12);
    EXPECT_NEAR(kick->getRightFoot().height, lifted, 1e-12);

    kick->update(defaults.kickDuration / 2.0, joints);
    EXPECT_NEAR(kick->getRightFoot().x, amplitude, 1e-12);
    EXPECT_NEAR(kick->getRightFoot().height, lifted, 1e-12);
    EXPECT_DOUBLE_EQ(kick->getLeftFoot().x, 0.0);
    EXPECT_DOUBLE_EQ(kick->getLeftFoot().height, defaults.zCom);
}

// One update of moveZmpDuration + 0.25 s passes the first phase and leaves 0.25 s of phase time in
// TAKE_FOOT_OFF_THE_GROUND. With the defaults that is halfway: x = −kickAmplitude/2 and height
// zCom − zFoot/2.
TEST_F(KickZMPTest, LongTimeStepCarriesIntoTheNextPhasesWithinOneCall) {
    auto inOneCall = makeKick(defaults);
    inOneCall->update(defaults.moveZmpDuration + 0.25, joints);
    EXPECT_EQ(inOneCall->getState(), KickZMP::TAKE_FOOT_OFF_THE_GROUND);
    EXPECT_NEAR(inOneCall->getPhaseTime(), 0.25, 1e-12);
    EXPECT_NEAR(inOneCall->getRightFoot().x, -defaults.kickAmplitude / 2.0, 1e-12) << "halfway up";
    EXPECT_NEAR(inOneCall->getRightFoot().height, defaults.zCom - defaults.zFoot / 2.0, 1e-12);

    auto pastTheEnd = makeKick(defaults);
    // 100 s in one call ends the kick in its last state, with the kicking foot back at x = 0 on
    // the ground.
    pastTheEnd->update(100.0, joints);
    EXPECT_EQ(pastTheEnd->getState(), KickZMP::MOVE_ZMP_TO_DS);
    EXPECT_TRUE(pastTheEnd->hasKicked());
    EXPECT_DOUBLE_EQ(pastTheEnd->getRightFoot().x, 0.0);
    EXPECT_DOUBLE_EQ(pastTheEnd->getRightFoot().height, defaults.zCom);
}

// After 0.3 s, each bad dt leaves the elapsed time and the state unchanged, yet still writes
// joints that are all finite.
TEST_F(KickZMPTest, NegativeOrNonFiniteTimeStepsCountAsZero) {
    auto kick = makeKick(defaults);
    kick->update(0.3, joints);
    for (double dt : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity()}) {
        kick->update(dt, joints);
        EXPECT_DOUBLE_EQ(kick->getElapsed(), 0.3) << dt;
        EXPECT_EQ(kick->getState(), KickZMP::TAKE_FOOT_OFF_THE_GROUND) << dt;
        EXPECT_TRUE(allFinite(joints)) << dt;
    }
}

TEST_F(KickZMPTest, WholeKickWritesFiniteJointsForShippedAndExtremeValidSets) {
    const KickZMPParams shipped = shippedParams();
    struct Case {
        const char *what;
        KickZMPParams params;
    };
    // tc = √(zCom / g) for the defaults. The last case sets moveZmpDuration and kickDuration just
    // below 20·tc and 60·tc − 1.
    const double tcOfDefaults = std::sqrt(defaults.zCom / KickZMPParams::GRAVITY);
    // The brace lists follow KickZMPParams' member order, which this table depends on.
    std::vector<Case> cases = {
        {"shipped", shipped},
        {"defaults", defaults},
        {"arm gain far past the arm's reach", {0.2, 0.2, 0.5, 0.1, 0.05, 0.2, 0.06, 0.3, 1e6}},
        {"almost no acceleration phase", {0.2, 0.2, 0.5, 0.1, 0.05, 1e-300, 0.06, 0.3, 1.0}},
        {"almost all acceleration", {0.2, 0.2, 0.5, 0.1, 0.05, 1.0 - 1e-15, 0.06, 0.3, 1.0}},
        {"shortest phases, tiny pendulum", {1e-6, 1e-6, 1e-6, 0.1, 0.05, 0.2, 0.06, 1e-12, 1.0}},
        {"longest lengths", {0.2, 0.2, 0.5, 1000.0, -1000.0, 0.2, 1000.0, 1000.0, 1.0}},
        {"weight shift and kick as long as the pendulum allows",
         {20.0 * tcOfDefaults - 1e-9, 60.0 * tcOfDefaults - 1.0 - 1e-9, 0.5, 0.1, 0.05, 0.2, 0.06, 0.3, 1.0}},
    };
    for (const Case &kickCase : cases) {
        // A case that fails here would test refusal rather than motion, so it stops the test.
        ASSERT_EQ(kickCase.params.findProblem(), "") << kickCase.what;
        auto kick = makeKick(kickCase.params);
        const double s = kickCase.params.ySeparation;
        // The bound grows with ySeparation, so the 1000 m case gets a proportionate tolerance.
        const double tolerance = 1e-6 * std::max(1.0, std::fabs(s));
        NaoJoints written;
        // A zero-length first update writes the starting posture before any time passes.
        kick->update(0.0, written);
        int cycles = 0;
        // At 0.02 s per cycle, 5000 cycles allow 100 s for the kick to finish.
        for (; !kick->hasKicked() && cycles < 5000; ++cycles) {
            kick->update(0.02, written);
            ASSERT_TRUE(allFinite(written)) << kickCase.what << ", cycle " << cycles;
            // Never beyond either foot.
            ASSERT_GT(kick->getLateralCoM(), -tolerance) << kickCase.what << ", cycle " << cycles;
            ASSERT_LT(kick->getLateralCoM(), s + tolerance) << kickCase.what << ", cycle " << cycles;
        }
        EXPECT_LT(cycles, 5000) << kickCase.what;
        // Back where it started: feet side by side, torso in the middle.
        EXPECT_NEAR(kick->getLateralCoM(), s, tolerance) << kickCase.what;
        EXPECT_DOUBLE_EQ(kick->getRightFoot().x, 0.0) << kickCase.what;
        EXPECT_DOUBLE_EQ(kick->getRightFoot().height, kickCase.params.zCom) << kickCase.what;
    }
}

// The two shoulder pitches move in opposite directions from π/2. With a gain of 1 and the foot
// half an arm's length ahead, each moves π/6, the angle whose sine is one half. With a gain of 10
// the offset saturates at π/2, so the pitches reach 0 and π.
TEST_F(KickZMPTest, ArmsSwingAgainstTheKickingFootAndSaturate) {
    KickZMPParams params = defaults;
    const double atSwingEnd = params.moveZmpDuration + params.takeFootDuration + params.kickDuration;
    params.armsCompensationFactor = 1.0;
    auto kick = makeKick(params);
    kick->update(atSwingEnd, joints);
    // The foot is 0.1 m ahead, half the arm's length.
    EXPECT_NEAR(joints.leftShoulderPitch, PI / 2.0 - PI / 6.0, 1e-9);
    EXPECT_NEAR(joints.rightShoulderPitch, PI / 2.0 + PI / 6.0, 1e-9);

    params.armsCompensationFactor = 10.0;
    kick = makeKick(params);
    kick->update(atSwingEnd, joints);
    EXPECT_NEAR(joints.leftShoulderPitch, 0.0, 1e-12);
    EXPECT_NEAR(joints.rightShoulderPitch, PI, 1e-12);
}

// A left-leg kick swaps the roles of the feet. Its left foot matches the right foot of a right-leg
// kick with y negated, and the two knee pitches trade places. The uneven time steps check this at
// several points of the kick.
TEST_F(KickZMPTest, LeftLegKickMirrorsTheRightLegKick) {
    auto right = makeKick(defaults, false);
    auto left = makeKick(defaults, true);
    NaoJoints leftJoints;
    for (double dt : {0.1, 0.4, 0.3, 0.1}) {
        right->update(dt, joints);
        left->update(dt, leftJoints);
        EXPECT_DOUBLE_EQ(left->getLeftFoot().x, right->getRightFoot().x);
        EXPECT_DOUBLE_EQ(left->getLeftFoot().y, -right->getRightFoot().y);
        EXPECT_DOUBLE_EQ(left->getLeftFoot().height, right->getRightFoot().height);
        EXPECT_DOUBLE_EQ(left->getRightFoot().y, -right->getLeftFoot().y);
        EXPECT_NEAR(leftJoints.leftKneePitch, joints.rightKneePitch, 1e-12);
        EXPECT_NEAR(leftJoints.rightKneePitch, joints.leftKneePitch, 1e-12);
    }
}

TEST_F(KickZMPTest, RefusesToRunOnUnusableParametersAndKeepsAUsableSet) {
    // An all-zero set can still be constructed; the refusal comes on the first update, as
    // std::logic_error.
    auto kick = makeKick(KickZMPParams());
    EXPECT_THROW(kick->update(0.02, joints), std::logic_error);

    kick->setParams(defaults);
    EXPECT_DOUBLE_EQ(kick->getDuration(), 1.6);
    KickZMPParams flat = defaults;
    flat.zCom = 0.0;
    // setParams validates the new set and keeps the previous one when it refuses.
    EXPECT_THROW(kick->setParams(flat), std::invalid_argument);
    EXPECT_DOUBLE_EQ(kick->getParams().zCom, defaults.zCom);

    auto leaf = std::make_shared<Leaf>("kick/normal-parameters.json");
    std::istringstream bad(R"({"kickDuration": 0.4, "zCom": -1})");
    boost::property_tree::read_json(bad, leaf->getContent());
    try {
        // The leaf is merged over the current set and validated before anything is taken. The
        // message gives the key, its value and the leaf's source.
        kick->setParameter(*leaf);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument &error) {
        EXPECT_EQ(std::string(error.what()).find("invalid kick parameter \"zCom\" = -1 in kick/normal-parameters.json"),
                  0u)
            << error.what();
    }
    EXPECT_DOUBLE_EQ(kick->getParams().kickDuration, defaults.kickDuration) << "nothing of a refused file is taken";

    leaf->getContent().clear();
    std::istringstream good(R"({"kickDuration": 0.4})");
    boost::property_tree::read_json(good, leaf->getContent());
    // Advancing into the kick first makes the restart caused by setParameter visible through
    // getElapsed.
    kick->update(0.5, joints);
    kick->setParameter(*leaf);
    // 1.8 s, up from the 1.6 s checked above, because kickDuration changed while every other key
    // kept its value.
    EXPECT_DOUBLE_EQ(kick->getDuration(), 1.8);
    EXPECT_DOUBLE_EQ(kick->getElapsed(), 0.0) << "new parameters start a new kick";
    EXPECT_DOUBLE_EQ(kick->getParams().zCom, defaults.zCom) << "keys absent from the file keep their values";
}

} // namespace
