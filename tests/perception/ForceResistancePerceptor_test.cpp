/*
 * Checks that a force resistance perceptor built from a parsed FRP expression keeps its name,
 * contact point and force exactly as received, and that its data record holds the same point and
 * force. A malformed number makes construction throw boost::bad_lexical_cast.
 */
#include "perception/ForceResistancePerceptor.h"

#include <gtest/gtest.h>

#include "perception/PerceptionTestSupport.h"

namespace perception {
namespace {

using tesmera_lib::math::Vector3;
using testing::ParsedExpression;

TEST(ForceResistancePerceptorTest, PointAndForceKeptAsReceived) {
    ParsedExpression parsed("(FRP (n lf) (c 0.01 -0.02 -0.01) (f 0.00 0.00 22.54))");
    const ForceResistancePerceptor perceptor(parsed.node());
    EXPECT_EQ(perceptor.getName(), "lf");
    EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::FORCE_RESISTANCE);
    EXPECT_EQ(perceptor.getOriginCoordinates(), Vector3<double>(0.01, -0.02, -0.01));
    EXPECT_EQ(perceptor.getForce(), Vector3<double>(0.0, 0.0, 22.54));
    EXPECT_EQ(perceptor.getForceResistanceData().getOriginCoordinates(), perceptor.getOriginCoordinates());
    EXPECT_EQ(perceptor.getForceResistanceData().getForce(), perceptor.getForce());
}

TEST(ForceResistancePerceptorTest, MalformedNumberIsAnError) {
    ParsedExpression parsed("(FRP (n rf) (c 0 0 0) (f 0 0 --1))");
    // "--1" is no number, so reading the force's third component throws instead of yielding a
    // default value.
    EXPECT_THROW(ForceResistancePerceptor perceptor(parsed.node()), boost::bad_lexical_cast);
}

} // namespace
} // namespace perception
