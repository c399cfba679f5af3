/*
 * Tests that RepresentationsLoader fills the static NavigationParams sets from a
 * "navigationParams" branch whose children are JSON leaves keyed by mode, and how lookups by mode
 * and by key behave. leafFrom parses a JSON string into a leaf named "navigation.json", which is
 * the name the loader must quote in its errors. The sets are static and shared between tests, so
 * the fixture resets each one before every test.
 */
#include "representations/NavigationParams.h"

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <sstream>

#include "representations/RepresentationsLoader.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/LeafParameter.h"

using boost::property_tree::ptree;
using representations::NavigationParams;
using Branch = tesmera_lib::utils::patterns::BranchParameter<ptree, std::string>;
using Leaf = tesmera_lib::utils::patterns::LeafParameter<ptree, std::string>;

namespace {

std::shared_ptr<Leaf> leafFrom(const std::string &json) {
    auto leaf = std::make_shared<Leaf>("navigation.json");
    std::istringstream in(json);
    boost::property_tree::read_json(in, leaf->getContent());
    return leaf;
}

class NavigationParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets each type numbered NORMAL through SPRINT_CONDUCT by assigning a
        // default-constructed set through the reference that getNavigationParams returns.
        for (int type = representations::NORMAL; type <= representations::SPRINT_CONDUCT; ++type) {
            NavigationParams::getNavigationParams(static_cast<representations::OmnidirectionalWalkZMParamsType>(type)) =
                NavigationParams();
        }
    }
};

TEST_F(NavigationParamsTest, LoaderFillsTheSetOfEachModeKey) {
    auto navigation = std::make_shared<Branch>();
    // The extra key "unknown" must not stop loading, and the integer 2 is read as 2.0.
    navigation->addChild("normal", leafFrom(R"({"max_forward_speed": 0.5, "velocity_gain": 2, "unknown": 9})"));
    // The quoted "1.5" is accepted as a number, so values are read from text rather than required
    // to be JSON numbers; velocity_gain is absent here and stays 0.
    navigation->addChild("sprint", leafFrom(R"({"max_forward_speed": 0.9, "max_angular_speed": "1.5"})"));
    // An empty leaf leaves the precise set at its defaults of zero.
    navigation->addChild("precise", std::make_shared<Leaf>());
    // This child names no mode; the assertions below show the named sets holding only their own
    // values.
    navigation->addChild("nonsense", leafFrom(R"({"max_forward_speed": 7})"));
    Branch representations;
    representations.addChild("navigationParams", navigation);

    representations::RepresentationsLoader::setParameter(representations);

    EXPECT_DOUBLE_EQ(NavigationParams::normalParams.max_forward_speed, 0.5);
    EXPECT_DOUBLE_EQ(NavigationParams::normalParams.velocity_gain, 2.0);
    EXPECT_DOUBLE_EQ(NavigationParams::sprintParams.max_forward_speed, 0.9);
    EXPECT_DOUBLE_EQ(NavigationParams::sprintParams.max_angular_speed, 1.5);
    EXPECT_DOUBLE_EQ(NavigationParams::sprintParams.velocity_gain, 0.0) << "a missing key stays 0";
    const NavigationParams &precise = NavigationParams::getNavigationParams(representations::PRECISE);
    EXPECT_DOUBLE_EQ(precise.max_forward_speed + precise.max_side_speed + precise.velocity_gain, 0.0);
}

// A string that cannot be read as a number surfaces as the std::invalid_argument from stod, and
// the message must carry the key and the leaf's file name so the bad entry can be found.
TEST_F(NavigationParamsTest, RefusesAValueThatIsNotANumberNamingFileAndKey) {
    auto navigation = std::make_shared<Branch>();
    navigation->addChild("turn", leafFrom(R"({"max_side_speed": "fast"})"));
    Branch representations;
    representations.addChild("navigationParams", navigation);
    try {
        representations::RepresentationsLoader::setParameter(representations);
        FAIL() << "no error";
    } catch (const std::invalid_argument &error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("stod"), std::string::npos) << text;
        EXPECT_NE(text.find("max_side_speed"), std::string::npos) << text;
        EXPECT_NE(text.find("navigation.json"), std::string::npos) << text;
    }
}

TEST_F(NavigationParamsTest, KnowsNoSetOutsideTheWalkParameterTypes) {
    // 12 lies outside the walk parameter types, and the lookup throws std::out_of_range instead of
    // returning a set.
    EXPECT_THROW(NavigationParams::getNavigationParams(static_cast<representations::OmnidirectionalWalkZMParamsType>(12)),
                 std::out_of_range);
    // "current" finds the normal set, and key matching is case-sensitive, so "Normal" finds
    // nothing and gives nullptr.
    EXPECT_EQ(NavigationParams::forKey("current"), &NavigationParams::normalParams);
    EXPECT_EQ(NavigationParams::forKey("Normal"), nullptr);
}

} // namespace
