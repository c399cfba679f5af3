// Touch, agent state and universal joint: readings nothing downstream relies
// on much, but which must still read the server's layout correctly.
#include <gtest/gtest.h>

#include "perception/AgentStatePerceptor.h"
#include "perception/PerceptionTestSupport.h"
#include "perception/TouchPerceptor.h"
#include "perception/UniversalJointPerceptor.h"

namespace perception {
namespace {

using testing::ParsedExpression;

// TCH carries its name and value as flat tokens after n and val, not as child expressions like the
// ones in HJ or GYR.
TEST(TouchPerceptorTest, FlatNameAndState) {
    const struct {
        const char *text;
        const char *name;
        bool touching;
    } cases[] = {
        {"(TCH n bumper val 1)", "bumper", true},
        {"(TCH n bumper val 0)", "bumper", false},
    };
    for (const auto &c : cases) {
        ParsedExpression parsed(c.text);
        const TouchPerceptor perceptor(parsed.node());
        EXPECT_EQ(perceptor.getName(), c.name) << c.text;
        // A val token of 1 reads as touching and 0 as not touching. No other token reaches this
        // check, because the next test shows other values throw.
        EXPECT_EQ(perceptor.isTouching(), c.touching) << c.text;
        EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::TOUCH) << c.text;
    }
}

// val is read strictly as 0 or 1. "2" and the word "true" both throw instead of reading as
// touching.
TEST(TouchPerceptorTest, StateOtherThanZeroOrOneIsAnError) {
    for (const char *text : {"(TCH n bumper val 2)", "(TCH n bumper val true)"}) {
        ParsedExpression parsed(text);
        EXPECT_THROW(TouchPerceptor perceptor(parsed.node()), boost::bad_lexical_cast) << text;
    }
}

TEST(AgentStatePerceptorTest, ReadsTemperatureAndBatteryLeniently) {
    // "80.5%" reads as 80.5, so the battery is read leniently from its numeric prefix and the
    // percent sign does not throw.
    ParsedExpression parsed("(AgentState (temp 45) (battery 80.5%))");
    const AgentStatePerceptor perceptor(parsed.node());
    // The temperature "45" is a plain integer token and reads as the double 45.
    EXPECT_DOUBLE_EQ(perceptor.getTemperature(), 45.0);
    EXPECT_DOUBLE_EQ(perceptor.getBattery(), 80.5);
    EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::AGENT_STATE);
}

// Both axis angles keep the units they arrive in: 90 stays 90, with no conversion to radians.
TEST(UniversalJointPerceptorTest, AnglesKeptAsReceived) {
    ParsedExpression parsed("(UJ (n laj1_2) (ax1 -1.5) (ax2 90))");
    const UniversalJointPerceptor perceptor(parsed.node());
    EXPECT_EQ(perceptor.getName(), "laj1_2");
    EXPECT_DOUBLE_EQ(perceptor.getAngleAxis1(), -1.5);
    EXPECT_DOUBLE_EQ(perceptor.getAngleAxis2(), 90.0);
    EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::UNIVERSAL_JOINT);
}

} // namespace
} // namespace perception
