// The JSON reader still includes the old bind header, which otherwise asks
// every includer to choose where its placeholders live.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS

#include "tesmera_lib/utils/patterns/LeafReader.h"

#include "tesmera_lib/utils/patterns/LeafParameter.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

using tesmera_lib::utils::patterns::ConfigurationValueOutOfRange;
using tesmera_lib::utils::patterns::InvalidConfigurationValue;
using tesmera_lib::utils::patterns::parseConfigurationValue;
using tesmera_lib::utils::patterns::readLeaf;
using Leaf = tesmera_lib::utils::patterns::LeafParameter<boost::property_tree::ptree, std::string>;

namespace {

// The source name given to each leaf, expected verbatim in error messages.
const std::string SOURCE = "../configuration/core/control/walk/normal-parameters.json";

// The leaf is created with its source name, and then the JSON text is parsed into its content
// tree.
Leaf leafFromJson(const std::string &json, const std::string &source = SOURCE) {
    Leaf leaf(source);
    std::istringstream stream(json);
    boost::property_tree::read_json(stream, leaf.getContent());
    return leaf;
}

struct Record {
    // Fields start at -1 so that one left unset by readLeaf shows.
    double period = -1.0;
    double zCom = -1.0;
};

// Maps each key to a field of record. readLeaf writes through these pointers, so record must
// outlive the map.
std::map<std::string, double *> fieldsOf(Record &record) {
    return {{"period", &record.period}, {"zCom", &record.zCom}};
}

struct ConversionCase {
    std::string text;
    double expected;
};

class ParseConfigurationValueTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ParseConfigurationValueTest, ConvertsTheNumericPrefix) {
    EXPECT_DOUBLE_EQ(GetParam().expected, parseConfigurationValue(GetParam().text, "period", SOURCE));
}

// Only the leading number is converted: leading blanks are skipped and trailing text is ignored,
// so "2.0.1" gives 2.0 and "1e-3m" gives 0.001.
INSTANTIATE_TEST_SUITE_P(Values, ParseConfigurationValueTest,
                         ::testing::Values(ConversionCase{"0.25", 0.25}, ConversionCase{"-3e2", -300.0},
                                           ConversionCase{"  7", 7.0}, ConversionCase{"1.5abc", 1.5},
                                           ConversionCase{"2.0.1", 2.0}, ConversionCase{"1e-3m", 0.001}));

TEST(ParseConfigurationValueErrorTest, TextWithoutLeadingNumberNamesKeyAndFile) {
    // Each rejection is an InvalidConfigurationValue that can be caught as std::invalid_argument.
    // It carries the key and the source, and its message names both.
    for (const std::string text : {"abc", "", "x1.5"}) {
        try {
            parseConfigurationValue(text, "period", SOURCE);
            FAIL() << "\"" << text << "\" must be rejected";
        } catch (const std::invalid_argument &error) {
            const auto *detailed = dynamic_cast<const InvalidConfigurationValue *>(&error);
            ASSERT_NE(nullptr, detailed);
            EXPECT_EQ("period", detailed->getKey());
            EXPECT_EQ(SOURCE, detailed->getSource());
            EXPECT_EQ("stod: \"" + text + "\" is not a number (key \"period\" in " + SOURCE + ")", error.what());
        }
    }
}

TEST(ParseConfigurationValueErrorTest, NumberBeyondDoubleIsOutOfRange) {
    try {
        // 1e999 is a well-formed number but overflows a double, so it raises
        // ConfigurationValueOutOfRange, which is a std::out_of_range.
        parseConfigurationValue("1e999", "zCom", SOURCE);
        FAIL() << "1e999 must be rejected";
    } catch (const std::out_of_range &error) {
        EXPECT_NE(nullptr, dynamic_cast<const ConfigurationValueOutOfRange *>(&error));
        EXPECT_EQ("stod: \"1e999\" is out of the range of a double (key \"zCom\" in " + SOURCE + ")",
                  std::string(error.what()));
    }
}

TEST(ParseConfigurationValueErrorTest, ValueNotFromAFileNamesOnlyTheKey) {
    try {
        // With an empty source the message ends after the key, with no file part.
        parseConfigurationValue("abc", "period", "");
        FAIL();
    } catch (const InvalidConfigurationValue &error) {
        EXPECT_STREQ("stod: \"abc\" is not a number (key \"period\")", error.what());
    }
}

TEST(ReadLeafTest, KnownKeysAreSetOthersLeftAlone) {
    Record record;
    // zCom sits inside a nested object and is not matched, so only top-level keys count and "abc"
    // is never parsed.
    Leaf leaf = leafFromJson(R"({"unknown": "x", "period": "0.2", "nested": {"zCom": "abc"}})");
    readLeaf(leaf, fieldsOf(record));
    EXPECT_DOUBLE_EQ(0.2, record.period);
    EXPECT_DOUBLE_EQ(-1.0, record.zCom);
}

TEST(ReadLeafTest, LaterDuplicateWinsAndNumbersMayBeJsonNumbers) {
    Record record;
    // The property tree keeps both zCom entries in order, so the later 0.25 overwrites 0.3. JSON
    // numbers arrive as text and parse the same way.
    Leaf leaf = leafFromJson(R"({"zCom": 0.3, "period": 1, "zCom": 0.25})");
    readLeaf(leaf, fieldsOf(record));
    EXPECT_DOUBLE_EQ(1.0, record.period);
    EXPECT_DOUBLE_EQ(0.25, record.zCom);
}

TEST(ReadLeafTest, EmptyObjectChangesNothing) {
    Record record;
    Leaf leaf = leafFromJson("{}");
    readLeaf(leaf, fieldsOf(record));
    EXPECT_DOUBLE_EQ(-1.0, record.period);
    EXPECT_DOUBLE_EQ(-1.0, record.zCom);
}

TEST(ReadLeafTest, BadValueNamesTheLeafsFileAndKeepsEarlierFields) {
    Record record;
    // Fields are set in document order with no rollback, so period is already 0.4 when zCom fails.
    Leaf leaf = leafFromJson(R"({"period": "0.4", "zCom": "abc"})");
    try {
        readLeaf(leaf, fieldsOf(record));
        FAIL() << "zCom must be rejected";
    } catch (const InvalidConfigurationValue &error) {
        EXPECT_EQ("stod: \"abc\" is not a number (key \"zCom\" in " + SOURCE + ")", std::string(error.what()));
    }
    EXPECT_DOUBLE_EQ(0.4, record.period);
}

TEST(ReadLeafTest, ObjectWhereANumberIsExpectedIsRejected) {
    Record record;
    // The object node has no text value of its own, so, like an empty string, it is not a number.
    Leaf leaf = leafFromJson(R"({"period": {"value": 1}})");
    EXPECT_THROW(readLeaf(leaf, fieldsOf(record)), InvalidConfigurationValue);
}

} // namespace
