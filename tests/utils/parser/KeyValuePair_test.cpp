/*
 * Checks, one SplitCase row at a time, that KeyValuePair puts the text before the first separator
 * into the key and everything after it into the value.
 */
#include "utils/parser/KeyValuePair.h"

#include <gtest/gtest.h>

using utils::parser::KeyValuePair;

namespace {

struct SplitCase {
    std::string text;
    char separator;
    std::string key;
    std::string value;
};

class KeyValuePairTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(KeyValuePairTest, SplitsAtFirstSeparator) {
    const SplitCase &c = GetParam();
    KeyValuePair pair(c.text, c.separator);
    EXPECT_EQ(pair.getKey(), c.key) << "text: " << c.text;
    EXPECT_EQ(pair.getValue(), c.value) << "text: " << c.text;
}

// Without a separator both parts are empty; a leading separator leaves the key empty, a trailing
// one leaves the value empty, and later separators stay in the value.
INSTANTIATE_TEST_SUITE_P(Texts, KeyValuePairTest,
                         ::testing::Values(SplitCase{"n hj1", ' ', "n", "hj1"},
                                           SplitCase{"pol 17.55 -3.33 4.31", ' ', "pol", "17.55 -3.33 4.31"},
                                           SplitCase{"abc", ' ', "", ""},
                                           SplitCase{"", ' ', "", ""},
                                           SplitCase{" rest of it", ' ', "", "rest of it"},
                                           SplitCase{"key ", ' ', "key", ""},
                                           SplitCase{"a=b=c", '=', "a", "b=c"}));

} // namespace
