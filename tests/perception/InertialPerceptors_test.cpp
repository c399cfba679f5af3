// Gyroscope and accelerometer: both read a named triple of strict numbers.
#include <gtest/gtest.h>

#include "perception/AccelerometerPerceptor.h"
#include "perception/GyroRatePerceptor.h"
#include "perception/PerceptionTestSupport.h"
#include "tesmera_lib/math/MathUtils.h"

namespace perception {
namespace {

using tesmera_lib::math::MathUtils;
using testing::ParsedExpression;

// Shows that the gyro perceptor converts the rt triple from degrees to radians: 180 reads as π,
// -90 as -π/2, and 0.00 stays 0.
TEST(GyroRatePerceptorTest, RatesConvertedToRadiansPerSecond) {
    ParsedExpression parsed("(GYR (n torso) (rt 180 0.00 -90))");
    const GyroRatePerceptor perceptor(parsed.node());
    // The name comes from the n child, not from the GYR keyword.
    EXPECT_EQ(perceptor.getName(), "torso");
    EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::GYRO_RATE);
    EXPECT_DOUBLE_EQ(perceptor.getAngularVelocity().x, MathUtils::PI);
    EXPECT_DOUBLE_EQ(perceptor.getAngularVelocity().y, 0.0);
    EXPECT_DOUBLE_EQ(perceptor.getAngularVelocity().z, -MathUtils::PI / 2);
}

// Unlike the gyro rates, the acceleration gets no unit conversion, so each component equals its
// token exactly.
TEST(AccelerometerPerceptorTest, AccelerationKeptAsReceived) {
    ParsedExpression parsed("(ACC (n torso) (a 0.12 -0.34 9.81))");
    const AccelerometerPerceptor perceptor(parsed.node());
    EXPECT_EQ(perceptor.getName(), "torso");
    EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::ACCELEROMETER);
    EXPECT_DOUBLE_EQ(perceptor.getAcceleration().x, 0.12);
    EXPECT_DOUBLE_EQ(perceptor.getAcceleration().y, -0.34);
    EXPECT_DOUBLE_EQ(perceptor.getAcceleration().z, 9.81);
}

// In the second case of each loop, enough tokens are present, so the throw must come from
// converting the empty token. Splitting "1  2 3" at single blanks gives "1", "", "2", "3".
// Splitting "1 2 " gives "1", "2", "".
TEST(InertialPerceptorsTest, MalformedPresentTokenIsAnError) {
    // Doubled blanks give an empty token, which is not a number.
    for (const char *text : {"(GYR (n torso) (rt 1 x 3))", "(GYR (n torso) (rt 1  2 3))"}) {
        ParsedExpression parsed(text);
        // The constructor is written as a declaration inside EXPECT_THROW, so construction itself
        // must throw. Other tests expect the same failure as MalformedNumber, so that type must be
        // catchable as boost::bad_lexical_cast.
        EXPECT_THROW(GyroRatePerceptor perceptor(parsed.node()), boost::bad_lexical_cast) << text;
    }
    for (const char *text : {"(ACC (n torso) (a 1 2 3x))", "(ACC (n torso) (a 1 2 ))"}) {
        ParsedExpression parsed(text);
        // The accelerometer follows the same rule: the present but malformed token "3x" throws, as
        // does the empty last token.
        EXPECT_THROW(AccelerometerPerceptor perceptor(parsed.node()), boost::bad_lexical_cast) << text;
    }
}

} // namespace
} // namespace perception
