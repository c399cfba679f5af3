/*
 * Checks a hear perceptor built from parsed hear expressions of team, time, source and message.
 * The source is either a direction in degrees, stored in radians, or the own marker "self" in any
 * letter case, which sets fromSelf and leaves the direction 0. Only the first word after the
 * source becomes the message. Its HearData record must match every field.
 */
#include "perception/HearPerceptor.h"

#include <gtest/gtest.h>

#include "perception/PerceptionTestSupport.h"
#include "tesmera_lib/math/MathUtils.h"

namespace perception {
namespace {

using tesmera_lib::math::MathUtils;
using testing::ParsedExpression;

TEST(HearPerceptorTest, ReadsSourceDirectionAndMessage) {
    const struct {
        const char *text;
        const char *team;
        double time;
        bool fromSelf;
        // In radians; 0 when the message came from the player itself.
        double direction;
        const char *message;
    } cases[] = {
        {"(hear Tesmera 0.00 -23.61 Xyz)", "Tesmera", 0.0, false, MathUtils::degreesToRadians(-23.61), "Xyz"},
        {"(hear Tesmera 12.50 90 AQIDBAUGBwgJ)", "Tesmera", 12.5, false, MathUtils::PI / 2, "AQIDBAUGBwgJ"},
        {"(hear Tesmera 0.00 self Xyz)", "Tesmera", 0.0, true, 0.0, "Xyz"},
        {"(hear Opp 1.00 Self Xyz)", "Opp", 1.0, true, 0.0, "Xyz"},
        {"(hear Opp 1.00 SELF Xyz)", "Opp", 1.0, true, 0.0, "Xyz"},
        // Anything after a further blank is not part of the message.
        {"(hear Opp 1.00 self abc def)", "Opp", 1.0, true, 0.0, "abc"},
    };
    for (const auto &c : cases) {
        ParsedExpression parsed(c.text);
        const HearPerceptor perceptor(parsed.node());
        EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::HEAR) << c.text;
        EXPECT_EQ(perceptor.getTeam(), c.team) << c.text;
        EXPECT_DOUBLE_EQ(perceptor.getTime(), c.time) << c.text;
        EXPECT_EQ(perceptor.isFromSelf(), c.fromSelf) << c.text;
        // A direction of 90 degrees is read back as PI / 2.
        EXPECT_DOUBLE_EQ(perceptor.getDirection(), c.direction) << c.text;
        EXPECT_EQ(perceptor.getMessage(), c.message) << c.text;

        // The record carries the raw part, undecoded.
        const representations::HearData &data = perceptor.getHearData();
        EXPECT_EQ(data.getTeam(), c.team) << c.text;
        EXPECT_DOUBLE_EQ(data.getTime(), c.time) << c.text;
        EXPECT_EQ(data.isFromSelf(), c.fromSelf) << c.text;
        EXPECT_DOUBLE_EQ(data.getDirection(), c.direction) << c.text;
        EXPECT_EQ(data.getMessage(), c.message) << c.text;
        // No uniform number is taken from any of these messages, so it reads 0.
        EXPECT_EQ(data.getUniformNumber(), 0) << c.text;
    }
}

TEST(HearPerceptorTest, MalformedTimeOrSourceIsAnError) {
    // "selfie" is neither the own marker nor a direction.
    for (const char *text : {"(hear Tesmera now self Xyz)", "(hear Tesmera 0.00 selfie Xyz)",
                             "(hear Tesmera 0.00 left Xyz)"}) {
        ParsedExpression parsed(text);
        // A time that is not a number, and a source that is neither a number nor "self", both fail
        // the numeric cast.
        EXPECT_THROW(HearPerceptor perceptor(parsed.node()), boost::bad_lexical_cast) << text;
    }
}

} // namespace
} // namespace perception
