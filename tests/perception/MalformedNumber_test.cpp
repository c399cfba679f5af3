/*
 * Checks the one-line text a MalformedNumber carries when a strict conversion fails. The first
 * test runs whole messages through PerceptorFactory::update and expects the text to name the
 * expression's keyword and the offending token. The wording depends on the kind of conversion: a
 * number, a whole number, or 0 or 1. The second test calls NumberConversion::strictDouble
 * directly, where no expression is known. It checks how the token is quoted and shortened, and
 * that inExpression adds an expression without putting a newline into the text.
 */
#include "perception/MalformedNumber.h"

#include <string>

#include <gtest/gtest.h>

#include "perception/NumberConversion.h"
#include "perception/PerceptionTestSupport.h"
#include "perception/PerceptorFactory.h"

namespace perception {
namespace {

using testing::ParsedExpression;

// The line the player ends with, for each kind of strict reading.
TEST(MalformedNumberTest, FactoryNamesTheExpressionAndTheToken) {
    // Each row pairs one bad expression with the exact text what() must return. The ACC row splits
    // "1  2" into "1", "", "2", so the quoted token is empty.
    const struct {
        const char *expression;
        const char *line;
    } cases[] = {
        {"(GYR (n torso) (rt 1x3 0.00 0.00))", R"(server message: "GYR" holds "1x3" where a number belongs)"},
        {"(time (now 1e309))", R"(server message: "time" holds "1e309" where a number belongs)"},
        {"(ACC (n torso) (a 1  2))", R"(server message: "ACC" holds "" where a number belongs)"},
        {"(GS (sl 0) (sr 1.5))", R"(server message: "GS" holds "1.5" where a whole number belongs)"},
        {"(TCH n bumper val 2)", R"(server message: "TCH" holds "2" where 0 or 1 belongs)"},
        {"(hear Tesmera 1.00 selfie Xyz)", R"(server message: "hear" holds "selfie" where a number belongs)"},
        {"(See (B (pol 1 2 3)) (P (team Opp) (id 3) (head (pol 1 x 0))))",
         R"(server message: "See" holds "x" where a number belongs)"},
        // The first bad number of a triple is the one named.
        {"(FRP (n lf) (c 0 0 0) (f a b c))", R"(server message: "FRP" holds "a" where a number belongs)"},
    };
    for (const auto &c : cases) {
        // A valid time expression comes before the bad one and a valid hinge joint comes after it.
        // The reported keyword must therefore be the middle expression's, not the first or last
        // one of the message.
        ParsedExpression parsed(std::string("(time (now 1.00))") + c.expression + "(HJ (n hj1) (ax 9))");
        PerceptorFactory factory;
        try {
            factory.update(parsed.tree());
            // This is reached only when update returns normally. Catching MalformedNumber, rather
            // than a base type, also pins the thrown type.
            ADD_FAILURE() << "no error for " << c.expression;
        } catch (const MalformedNumber &error) {
            EXPECT_STREQ(error.what(), c.line);
        }
    }
}

// The rows pin the quoting rules. Quote and backslash are escaped with a backslash. Newline,
// carriage return and NUL become \x and two hex digits. A long token is cut, with ... after the
// closing quote.
TEST(MalformedNumberTest, TheLineQuotesAnyTokenOnOneLine) {
    const struct {
        std::string token;
        const char *line;
    } cases[] = {
        {"12.3.4", R"(server message holds "12.3.4" where a number belongs)"},
        {"a\"b\\c", R"(server message holds "a\"b\\c" where a number belongs)"},
        {std::string("1\n2\r\0", 5), R"(server message holds "1\x0a2\x0d\x00" where a number belongs)"},
        {std::string(50, '9') + "x",
         R"(server message holds "9999999999999999999999999999999999999999"... where a number belongs)"},
    };
    for (const auto &c : cases) {
        try {
            NumberConversion::strictDouble(c.token);
            ADD_FAILURE() << "no error for " << c.token;
        } catch (const MalformedNumber &error) {
            EXPECT_STREQ(error.what(), c.line);
            // Only what() is escaped and shortened. getToken still returns the full token, NUL
            // byte included.
            EXPECT_EQ(error.getToken(), c.token);
            // With no expression known, getExpression is empty and the text reads "server message
            // holds" without a keyword.
            EXPECT_EQ(error.getExpression(), "");
            // inExpression returns a new error. getExpression keeps "a\nb" as given, but what()
            // must still fit on one line.
            const MalformedNumber named = error.inExpression("a\nb");
            EXPECT_EQ(std::string(named.what()).find('\n'), std::string::npos) << named.what();
            EXPECT_EQ(named.getExpression(), "a\nb");
        }
    }
}

} // namespace
} // namespace perception
