/*
 * Checks how a Perceptor takes its name and type from the keyword of a parsed expression, and how
 * the static getHingeJoint lookup maps a sensor name to a hinge joint. The lookup trims
 * surrounding blanks and ignores case, but it needs the exact name and returns NUM_HINGE_JOINTS
 * for anything else.
 */
#include "perception/Perceptor.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "perception/PerceptionTestSupport.h"

namespace perception {
namespace {

using representations::NaoJoints;
using testing::ParsedExpression;

// A default-built perceptor has no expression to read, so it reports UNKNOWN under the name
// "unknown".
TEST(PerceptorTest, DefaultIsUnknown) {
    const Perceptor perceptor;
    EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::UNKNOWN);
    EXPECT_EQ(perceptor.getName(), "unknown");
}

// Each case gives the expression text, the name the perceptor should report and the type that name
// selects.
TEST(PerceptorTest, NameIsKeywordAndTypeFollowsIt) {
    const struct {
        const char *text;
        const char *name;
        int type;
    } cases[] = {
        {"(ACC (n torso) (a 0 0 0))", "ACC", Perceptor::ACCELEROMETER},
        {"(AgentState (temp 45))", "AgentState", Perceptor::AGENT_STATE},
        {"(FRP (n lf))", "FRP", Perceptor::FORCE_RESISTANCE},
        {"(GS (t 0))", "GS", Perceptor::GAME_STATE},
        {"(time (now 1))", "time", Perceptor::GLOBAL_TIME},
        {"(GYR (n torso))", "GYR", Perceptor::GYRO_RATE},
        {"(hear Tesmera 0.00 self Xyz)", "hear", Perceptor::HEAR},
        {"(See (B (pol 1 2 3)))", "See", Perceptor::VISION},
        {"(HJ (n hj1))", "HJ", Perceptor::HINGE_JOINT},
        {"(TCH n bumper val 1)", "TCH", Perceptor::TOUCH},
        {"(UJ (n x))", "UJ", Perceptor::UNIVERSAL_JOINT},
        {"(  time (now 1))", "time", Perceptor::GLOBAL_TIME},
        // Keywords are case-sensitive.
        {"(hj (n hj1))", "hj", Perceptor::UNKNOWN},
        {"(Time (now 1))", "Time", Perceptor::UNKNOWN},
        {"(xyz)", "xyz", Perceptor::UNKNOWN},
        {"()", "", Perceptor::UNKNOWN},
    };
    // ParsedExpression holds the parse tree, and node() is passed straight to the constructor; the
    // text is streamed with each failure so the failing case can be identified.
    for (const auto &c : cases) {
        ParsedExpression parsed(c.text);
        const Perceptor perceptor(parsed.node());
        EXPECT_EQ(perceptor.getName(), c.name) << c.text;
        EXPECT_EQ(perceptor.getPerceptorType(), c.type) << c.text;
    }
}

// A trimmed, lower-cased sensor name must equal a known one exactly; otherwise the lookup returns
// NUM_HINGE_JOINTS, which is one past the last joint.
TEST(PerceptorTest, HingeJointByTrimmedCaseInsensitiveSensorName) {
    const struct {
        const char *name;
        NaoJoints::HINGE_JOINTS joint;
    } cases[] = {
        {"hj1", NaoJoints::NECK_YAW},
        {"laj1", NaoJoints::LEFT_SHOULDER_PITCH},
        {"LAJ1", NaoJoints::LEFT_SHOULDER_PITCH},
        {"llj1", NaoJoints::LEFT_HIP_YAWPITCH},
        {"raj4", NaoJoints::RIGHT_ARM_YAW},
        {" rlj6\t", NaoJoints::RIGHT_FOOT_ROLL},
        {"rlj7", NaoJoints::NUM_HINGE_JOINTS},
        {"he1", NaoJoints::NUM_HINGE_JOINTS},
        {"laj", NaoJoints::NUM_HINGE_JOINTS},
        {"", NaoJoints::NUM_HINGE_JOINTS},
    };
    for (const auto &c : cases) {
        // The name is bracketed in the message so that blanks and tabs in it can be seen.
        EXPECT_EQ(Perceptor::getHingeJoint(c.name), c.joint) << "[" << c.name << "]";
    }
}

// Round trip over every joint index: getSensorName gives the name, and getHingeJoint must map it,
// in either case, back to the same index.
TEST(PerceptorTest, EverySensorNameFindsItsJointInAnyCase) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        const std::string name = NaoJoints::getSensorName(joint);
        std::string upper = name;
        for (char &c : upper) {
            // Casting to unsigned char first keeps std::toupper defined for characters with the
            // high bit set.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(Perceptor::getHingeJoint(name), joint) << name;
        EXPECT_EQ(Perceptor::getHingeJoint(upper), joint) << upper;
        // Longer or shorter by one character is another name.
        EXPECT_EQ(Perceptor::getHingeJoint(name + "1"), NaoJoints::NUM_HINGE_JOINTS) << name;
        EXPECT_EQ(Perceptor::getHingeJoint(name.substr(1)), NaoJoints::NUM_HINGE_JOINTS) << name;
        // Blanks inside the string are not trimmed, so eight spaces followed by a letter still
        // leave a different name.
        EXPECT_EQ(Perceptor::getHingeJoint(name + std::string(8, ' ') + "x"), NaoJoints::NUM_HINGE_JOINTS) << name;
    }
    // The string's length is taken as given, so a NUL as its fourth character is not read as the
    // end and "hj1" does not match.
    EXPECT_EQ(Perceptor::getHingeJoint(std::string("hj1\0", 4)), NaoJoints::NUM_HINGE_JOINTS);
}

} // namespace
} // namespace perception
