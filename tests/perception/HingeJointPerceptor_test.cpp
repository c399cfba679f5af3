#include "perception/HingeJointPerceptor.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace perception
