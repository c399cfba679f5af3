#include "perception/NumberConversion.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace perception {
namespace {

TEST(NumberConversionTest, StrictDoubleAcceptsOnlyWholeNumbers) {
    EXPECT_DOUBLE_EQ(NumberConversion::strictDouble("-23.61"), -23.61);
    EXPECT_DOUBLE_EQ(NumberConversion::strictDouble("1e2"), 100.0);
    EXPECT_TRUE(std::isnan(NumberConversion::strictDouble("NaN")));
    EXPECT_TRUE(std::isinf(NumberConversion::strictDouble("-Infinity")));
    for (const std::string token : {"", " 1", "1 ", "1.5x", "abc", "-", "1e", "0x10"}) {
        EXPECT_THROW(NumberConversion::strictDouble(token), boost::bad_lexical_cast) << "[" << token << "]";
    }
}

TEST(NumberConversionTest, StrictIntAndBoolRejectOtherForms) {
    EXPECT_EQ(NumberConversion::strictInt("+7"), 7);
    EXPECT_THROW(NumberConversion::strictInt("1.0"), boost::bad_lexical_cast);
    EXPECT_THROW(NumberConversion::strictInt(""), boost::bad_lexical_cast);
    EXPECT_TRUE(NumberConversion::strictBool("1"));
    EXPECT_FALSE(NumberConversion::strictBool("0"));
    EXPECT_THROW(NumberConversion::strictBool("true"), boost::bad_lexical_cast);
    EXPECT_THROW(NumberConversion::strictBool("2"), boost::bad_lexical_cast);
}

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

TEST(NumberConversionTest, SplitsAtEverySingleBlank) {
    EXPECT_EQ(NumberConversion::splitAtBlanks("0.01 -0.02 -0.01"),
              (std::vector<std::string>{"0.01", "-0.02", "-0.01"}));
    EXPECT_EQ(NumberConversion::splitAtBlanks("a  b "), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(NumberConversion::splitAtBlanks(""), (std::vector<std::string>{""}));
}

} // namespace
} // namespace perception
