/*
 * Checks hinge joint perceptors. Parsing an HJ expression yields the sensor name and the angle in
 * radians, with a lenient read of the degrees. readAngles then writes a list of readings into a
 * NaoJoints, matching each sensor name to its joint in any letter case. An unknown name maps to
 * NUM_HINGE_JOINTS and is skipped, and a later reading of a joint overwrites an earlier one.
 * Joints left unread end equal to a default NaoJoints, even when they held other values before.
 */
#include "perception/HingeJointPerceptor.h"

#include <gtest/gtest.h>

#include <vector>

#include "perception/PerceptionTestSupport.h"
#include "tesmera_lib/math/MathUtils.h"

namespace perception {
namespace {

using tesmera_lib::math::MathUtils;
using testing::ParsedExpression;

TEST(HingeJointPerceptorTest, NameIsSensorAndAngleInRadians) {
    const struct {
        const char *text;
        const char *name;
        double angle;
    } cases[] = {
        {"(HJ (n laj1) (ax 90))", "laj1", MathUtils::PI / 2},
        {"(HJ (n rlj4) (ax -12.34))", "rlj4", MathUtils::degreesToRadians(-12.34)},
        // Angles are read leniently: garbage reads as 0, a numeric prefix counts.
        {"(HJ (n hj1) (ax abc))", "hj1", 0.0},
        {"(HJ (n hj2) (ax 45deg))", "hj2", MathUtils::PI / 4},
    };
    for (const auto &c : cases) {
        ParsedExpression parsed(c.text);
        const HingeJointPerceptor perceptor(parsed.node());
        EXPECT_EQ(perceptor.getName(), c.name) << c.text;
        EXPECT_DOUBLE_EQ(perceptor.getAngle(), c.angle) << c.text;
        EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::HINGE_JOINT) << c.text;
    }
}

using representations::NaoJoints;

// The tests rely on the joint enum running from 0 to NUM_HINGE_JOINTS - 1.
NaoJoints::HINGE_JOINTS joint(int index) {
    return static_cast<NaoJoints::HINGE_JOINTS>(index);
}

TEST(HingeJointPerceptorTest, EverySensorNameSetsItsOwnJoint) {
    // Catches a joint wired to the wrong field, e.g. the neck's two swapped.
    std::vector<HingeJointPerceptor> readings;
    // The readings are built in reverse order, each with its own value i + 0.5, so a name routed
    // to the wrong joint shows as a wrong value there.
    for (int i = NaoJoints::NUM_HINGE_JOINTS - 1; i >= 0; --i) {
        readings.emplace_back(NaoJoints::getSensorName(joint(i)), i + 0.5);
    }
    NaoJoints joints;
    HingeJointPerceptor::readAngles(readings, joints);
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        EXPECT_EQ(joints.getValue(joint(i)), i + 0.5) << NaoJoints::getSensorName(joint(i));
    }
}

TEST(HingeJointPerceptorTest, NamesCaseInsensitiveUnknownIgnoredLastWinsFromZero) {
    const std::vector<HingeJointPerceptor> readings = {
        {"hj1", 0.1}, {"HJ2", 0.2}, {"xyz", 9.0}, {"laj3", 0.3}, {"LAJ3", -0.4},
    };
    // The unknown name resolves to NUM_HINGE_JOINTS, one past the last real joint.
    EXPECT_EQ(readings[2].getJoint(), NaoJoints::NUM_HINGE_JOINTS);
    // Every joint starts at 1.0, so a joint that readAngles failed to reset would show.
    NaoJoints joints(std::vector<double>(NaoJoints::NUM_HINGE_JOINTS, 1.0));
    HingeJointPerceptor::readAngles(readings, joints);
    NaoJoints expected;
    expected.neckYaw = 0.1;
    expected.neckPitch = 0.2;
    // "laj3" and then "LAJ3" name the same joint, and the later -0.4 wins.
    expected.leftArmRoll = -0.4;
    EXPECT_EQ(joints.toSimpleString(), expected.toSimpleString());

    // An empty list still resets every joint.
    HingeJointPerceptor::readAngles({}, joints);
    EXPECT_EQ(joints.toSimpleString(), NaoJoints().toSimpleString());
}

} // namespace
} // namespace perception
