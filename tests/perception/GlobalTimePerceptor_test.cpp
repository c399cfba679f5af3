/*
 * Checks that a global time perceptor reads the server time from the now entry of a parsed time
 * expression, and that a malformed number there throws boost::bad_lexical_cast.
 */
#include "perception/GlobalTimePerceptor.h"

#include <gtest/gtest.h>

#include "perception/PerceptionTestSupport.h"

namespace perception {
namespace {

using testing::ParsedExpression;

TEST(GlobalTimePerceptorTest, ReadsServerTime) {
    ParsedExpression parsed("(time (now 12.34))");
    const GlobalTimePerceptor perceptor(parsed.node());
    EXPECT_DOUBLE_EQ(perceptor.getGlobalTime(), 12.34);
    EXPECT_EQ(perceptor.getPerceptorType(), Perceptor::GLOBAL_TIME);
}

TEST(GlobalTimePerceptorTest, MalformedTimeIsAnError) {
    // Two decimal points make the value unreadable as one number.
    ParsedExpression parsed("(time (now 12.3.4))");
    EXPECT_THROW(GlobalTimePerceptor perceptor(parsed.node()), boost::bad_lexical_cast);
}

} // namespace
} // namespace perception
