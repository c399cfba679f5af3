/*
 * Tests NumberConversion's readers. strictDouble, strictInt and strictBool throw MalformedNumber
 * unless the whole token is a value of their kind. lenientDouble reads the longest numeric prefix
 * and gives 0 otherwise. The helpers trim and splitAtBlanks are tested too. Fixed tables pin edge
 * cases side by side, and a reference namespace rebuilds each rule on boost::lexical_cast,
 * std::strtod and boost split and trim. A seeded random token maker then checks that the two agree
 * on 30000 nearly numeric tokens, and a last test compares plain decimals with strtod bit for bit.
 */
#include "perception/NumberConversion.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace perception {
namespace {

// Equal values, or both not a number.
bool sameNumber(double a, double b) {
    // Two NaNs count as the same number, although NaN == NaN is false. signbit tells 0.0 from
    // -0.0, which == treats as equal, so the "-1e-400" row really demands -0.0.
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

TEST(NumberConversionTest, StrictDoubleAcceptsOnlyWholeNumbers) {
    EXPECT_DOUBLE_EQ(NumberConversion::strictDouble("-23.61"), -23.61);
    EXPECT_DOUBLE_EQ(NumberConversion::strictDouble("1e2"), 100.0);
    EXPECT_TRUE(std::isnan(NumberConversion::strictDouble("NaN")));
    EXPECT_TRUE(std::isinf(NumberConversion::strictDouble("-Infinity")));
    // A blank on either side, a trailing letter, a lone sign, an exponent without digits and a hex
    // form all throw. Only a token that is exactly a number passes.
    for (const std::string token : {"", " 1", "1 ", "1.5x", "abc", "-", "1e", "0x10"}) {
        EXPECT_THROW(NumberConversion::strictDouble(token), boost::bad_lexical_cast) << "[" << token << "]";
    }
}

TEST(NumberConversionTest, StrictIntAndBoolRejectOtherForms) {
    EXPECT_EQ(NumberConversion::strictInt("+7"), 7);
    // "1.0" has a whole value but still fails, because strictInt accepts only a sign and digits.
    EXPECT_THROW(NumberConversion::strictInt("1.0"), boost::bad_lexical_cast);
    EXPECT_THROW(NumberConversion::strictInt(""), boost::bad_lexical_cast);
    EXPECT_TRUE(NumberConversion::strictBool("1"));
    EXPECT_FALSE(NumberConversion::strictBool("0"));
    // strictBool takes digit forms only, so the words true and false and any other integer throw.
    EXPECT_THROW(NumberConversion::strictBool("true"), boost::bad_lexical_cast);
    EXPECT_THROW(NumberConversion::strictBool("2"), boost::bad_lexical_cast);
}

// lenientDouble skips leading blanks ("  -3.25xyz" reads -3.25). It stops at the first character
// that cannot continue the number ("7 8" reads 7). It gives 0 where no number starts, as for
// "abc", "" and "-".
TEST(NumberConversionTest, LenientDoubleReadsNumericPrefixOrZero) {
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"12.5", 12.5}, {"  -3.25xyz", -3.25}, {"7 8", 7.0}, {"abc", 0.0}, {"", 0.0}, {"-", 0.0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(NumberConversion::lenientDouble(c.text), c.expected) << "[" << c.text << "]";
    }
}

// The two rules side by side. Out of range (too large for a double) counts as
// no number under both: the strict rule throws, the lenient one reads 0.
TEST(NumberConversionTest, StrictAndLenientRulesOnTheSameTokens) {
    // HUGE_VAL is the value strtod returns on overflow, and serves here as infinity in the inf
    // rows.
    const double infinity = HUGE_VAL;
    const double notANumber = std::nan("");
    const struct {
        const char *token;
        std::optional<double> strict; // nothing: throws
        double lenient;
    } cases[] = {
        // In range.
        {"-23.61", -23.61, -23.61},
        {"+7.5", 7.5, 7.5},
        {".5", 0.5, 0.5},
        {"5.", 5.0, 5.0},
        {"1E+02", 100.0, 100.0},
        {"1.7976931348623157e308", 1.7976931348623157e308, 1.7976931348623157e308},
        // Too small is not out of range: it reads as 0 or a subnormal.
        {"1e-400", 0.0, 0.0},
        {"-1e-400", -0.0, -0.0},
        {"1e-310", 1e-310, 1e-310},
        // Out of range.
        {"1e309", std::nullopt, 0.0},
        {"-1e309", std::nullopt, 0.0},
        {"1.8e308", std::nullopt, 0.0},
        {"1e309x", std::nullopt, 0.0},
        // Malformed: the lenient rule reads the numeric prefix.
        {"1x3", std::nullopt, 1.0},
        {"12.3.4", std::nullopt, 12.3},
        {"1e", std::nullopt, 1.0},
        {"0x10", std::nullopt, 16.0},
        {" 1", std::nullopt, 1.0},
        {"1 ", std::nullopt, 1.0},
        {"abc", std::nullopt, 0.0},
        {"--1", std::nullopt, 0.0},
        {"+-1", std::nullopt, 0.0},
        {"+", std::nullopt, 0.0},
        {".", std::nullopt, 0.0},
        // The words nan, inf and infinity, in any case and with a sign.
        {"nan", notANumber, notANumber},
        {"-NaN", notANumber, notANumber},
        {"inf", infinity, infinity},
        {"+Infinity", infinity, infinity},
        {"-INF", -infinity, -infinity},
        {"infinit", std::nullopt, infinity},
        // Empty.
        {"", std::nullopt, 0.0},
    };
    // A row with a strict value must match it through sameNumber. A row with std::nullopt must
    // make strictDouble throw MalformedNumber. The lenient column is checked on every row. For
    // "1e309x", strict fails on the x. The lenient reading takes the prefix 1e309, which
    // overflows, so it reads 0. For "0x10", lenient gives 16 because the prefix is read as hex.
    // For "infinit", lenient matches the "inf" prefix and gives infinity.
    for (const auto &c : cases) {
        if (c.strict) {
            EXPECT_TRUE(sameNumber(NumberConversion::strictDouble(c.token), *c.strict)) << "[" << c.token << "]";
        } else {
            EXPECT_THROW(NumberConversion::strictDouble(c.token), MalformedNumber) << "[" << c.token << "]";
        }
        EXPECT_TRUE(sameNumber(NumberConversion::lenientDouble(c.token), c.lenient)) << "[" << c.token << "]";
    }
}

// "01" and "-0" are accepted by both readers. "-1" and "2" are ints but not bools. 2147483648 is
// one past the largest value the table accepts, so it throws as out of range.
TEST(NumberConversionTest, StrictIntAndBoolOnTheSameTokens) {
    const struct {
        const char *token;
        std::optional<int> asInt; // nothing: throws
        std::optional<bool> asBool;
    } cases[] = {
        {"0", 0, false},
        {"1", 1, true},
        {"+1", 1, true},
        {"-0", 0, false},
        {"01", 1, true},
        {"-1", -1, std::nullopt},
        {"2", 2, std::nullopt},
        {"-2147483648", -2147483648, std::nullopt},
        {"2147483647", 2147483647, std::nullopt},
        // Out of range.
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        // Malformed.
        {"+-1", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e2", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        if (c.asInt) {
            EXPECT_EQ(NumberConversion::strictInt(c.token), *c.asInt) << "[" << c.token << "]";
        } else {
            EXPECT_THROW(NumberConversion::strictInt(c.token), MalformedNumber) << "[" << c.token << "]";
        }
        if (c.asBool) {
            EXPECT_EQ(NumberConversion::strictBool(c.token), *c.asBool) << "[" << c.token << "]";
        } else {
            EXPECT_THROW(NumberConversion::strictBool(c.token), MalformedNumber) << "[" << c.token << "]";
        }
    }
}

// The view "12" points into "12 345", and no terminator follows it. Reading 12 shows that each
// conversion stops at the view's end rather than reading on to 12345. The lenient view "1"
// likewise gives 1, not 12.
TEST(NumberConversionTest, ConversionsReadOnlyTheirView) {
    const std::string text = "12 345";
    const std::string_view first(text.data(), 2);
    EXPECT_EQ(NumberConversion::strictInt(first), 12);
    EXPECT_DOUBLE_EQ(NumberConversion::strictDouble(first), 12.0);
    EXPECT_DOUBLE_EQ(NumberConversion::lenientDouble(std::string_view(text.data(), 1)), 1.0);
}

// Each single blank is a separator. A doubled blank yields an empty token between the two, a
// trailing blank yields an empty last token, and empty input yields one empty token rather than
// none. These empty tokens are what let the strict readers reject "1  2 3".
TEST(NumberConversionTest, SplitsAtEverySingleBlank) {
    EXPECT_EQ(NumberConversion::splitAtBlanks("0.01 -0.02 -0.01"),
              (std::vector<std::string>{"0.01", "-0.02", "-0.01"}));
    EXPECT_EQ(NumberConversion::splitAtBlanks("a  b "), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(NumberConversion::splitAtBlanks(""), (std::vector<std::string>{""}));
}

// The conversions as they were first written, on the library routines; the
// new ones must agree with them on every token, except that the lenient rule
// now reads a number too large for a double as 0 instead of infinity.
namespace reference {

// lexical_cast throws on any character left over. The throw is mapped to nullopt, so results
// compare directly with converted().
std::optional<double> strictDouble(const std::string &token) {
    try {
        return boost::lexical_cast<double>(token);
    } catch (const boost::bad_lexical_cast &) {
        return std::nullopt;
    }
}

std::optional<int> strictInt(const std::string &token) {
    try {
        return boost::lexical_cast<int>(token);
    } catch (const boost::bad_lexical_cast &) {
        return std::nullopt;
    }
}

std::optional<bool> strictBool(const std::string &token) {
    try {
        return boost::lexical_cast<bool>(token);
    } catch (const boost::bad_lexical_cast &) {
        return std::nullopt;
    }
}

// errno is cleared first because strtod only sets it. Overflow returns ±HUGE_VAL with ERANGE and
// is read as 0. Underflow may also set ERANGE but returns a finite value, which the isinf test
// lets through, as the "1e-400" row expects.
double lenientDouble(const std::string &text) {
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    return errno == ERANGE && std::isinf(value) ? 0.0 : value;
}

std::vector<std::string> splitAtBlanks(const std::string &text) {
    std::vector<std::string> tokens;
    // is_any_of(" ") without token compression keeps the empty tokens between adjacent blanks.
    boost::algorithm::split(tokens, text, boost::algorithm::is_any_of(" "));
    return tokens;
}

} // namespace reference

// converted turns a throwing conversion into an optional, so that strict results compare with the
// reference by value. Only MalformedNumber is caught, so any other exception fails the test. The
// std::string token reaches the string_view parameter by implicit conversion.
template <typename Value>
std::optional<Value> converted(Value (*convert)(std::string_view), const std::string &token) {
    try {
        return convert(token);
    } catch (const MalformedNumber &) {
        return std::nullopt;
    }
}

// Tokens glued from pieces of numbers, words, signs and separators, so that
// most are nearly numbers. None holds a parenthesis: no text of a parse tree
// does (the library took "nan(" and ")" with anything between as not a
// number, a form no server message can carry).
class TokenMaker {
public:
    explicit TokenMaker(unsigned seed) : generator(seed) {}

    // Joins 0 to 5 pieces picked uniformly, so an empty token is possible. "." and "-" appear
    // twice in the list, which doubles their odds. The blank, tab and newline pieces exercise trim
    // and split.
    std::string next() {
        static const std::vector<std::string> pieces = {
            "0", "1", "7", "00", "12", "314159", "2147483647", "2147483648", "99999999999999999999", ".", ".",
            "e", "E", "e-", "e+", "308", "309", "324", "400", "1e30", "e-32", "+", "-", "-", "nan", "NaN",
            "inf", "INF", "inity", "x", "0x", "p3", " ", "  ", "\t", "\n", "a", "self"};
        std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
        std::uniform_int_distribution<int> count(0, 5);
        std::string token;
        for (int n = count(generator); n > 0; --n) {
            token += pieces[pick(generator)];
        }
        return token;
    }

private:
    // The seed passed to the constructor fixes the whole token sequence, so a failing token comes
    // back on every run.
    std::mt19937 generator;
};

TEST(NumberConversionTest, AgreesWithTheLibraryConversionsOnRandomTokens) {
    TokenMaker tokens(2024);
    for (int trial = 0; trial < 30000; ++trial) {
        const std::string token = tokens.next();
        const std::optional<double> strict = converted(&NumberConversion::strictDouble, token);
        const std::optional<double> expected = reference::strictDouble(token);
        // ASSERT stops at the first disagreement. The token is printed in brackets so that leading
        // and trailing blanks show.
        ASSERT_EQ(strict.has_value(), expected.has_value()) << "[" << token << "]";
        if (strict) {
            ASSERT_TRUE(sameNumber(*strict, *expected)) << "[" << token << "]";
        }
        ASSERT_EQ(converted(&NumberConversion::strictInt, token), reference::strictInt(token)) << "[" << token << "]";
        ASSERT_EQ(converted(&NumberConversion::strictBool, token), reference::strictBool(token))
            << "[" << token << "]";
        // The lenient results go through sameNumber, because prefixes like "nan" give NaN on both
        // sides.
        ASSERT_TRUE(sameNumber(NumberConversion::lenientDouble(token), reference::lenientDouble(token)))
            << "[" << token << "]";
        // trim must strip exactly what boost trim_copy strips, including the tab and newline
        // pieces.
        ASSERT_EQ(NumberConversion::trim(token), boost::algorithm::trim_copy(token)) << "[" << token << "]";
        ASSERT_EQ(NumberConversion::splitAtBlanks(token), reference::splitAtBlanks(token)) << "[" << token << "]";
    }
}

// Plain decimals, the common case, take a path of their own up to 15 digits;
// around that limit the value must still be the correctly rounded one.
TEST(NumberConversionTest, PlainDecimalsReadExactlyAsStrtodReadsThem) {
    // Builds an optional minus sign and 1 to 18 digits. In about half the trials a point is added
    // before some digit, or after the last one when point equals count; a count of 3 with point 3
    // gives "123.". A point of -1 means no point. Eighteen digits reach past the 15-digit limit
    // named above.
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> digitCount(1, 18);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> coin(0, 1);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string token = coin(generator) ? "-" : "";
        const int count = digitCount(generator);
        std::uniform_int_distribution<int> pointAt(0, count);
        const int point = coin(generator) ? pointAt(generator) : -1;
        for (int i = 0; i < count; ++i) {
            token += i == point ? "." : "";
            token += static_cast<char>('0' + digit(generator));
        }
        token += point == count ? "." : "";
        const double expected = std::strtod(token.c_str(), nullptr);
        ASSERT_TRUE(sameNumber(NumberConversion::strictDouble(token), expected)) << token;
        // The appended x makes the token invalid for the strict reader, but the lenient reader
        // must read the same value from the prefix.
        ASSERT_TRUE(sameNumber(NumberConversion::lenientDouble(token + "x"), expected)) << token;
    }
}

} // namespace
} // namespace perception
