// The property tree's JSON reader still includes the old bind header.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/property_tree/exceptions.hpp>
#include <gtest/gtest.h>

#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/KeyframeTestFiles.h"
#include "control/keyframe/KeyframeType.h"
#include "control/keyframe/LinearKeyframePage.h"
#include "control/keyframe/SplineKeyframePage.h"
#include "control/keyframe/manager/KeyframePageLoader.h"
#include "control/keyframe/manager/KeyframePageManager.h"
#include "tesmera_lib/utils/patterns/ConfigurationValueError.h"

using control::keyframe::ComplexKeyframePage;
using control::keyframe::KeyframePage;
using control::keyframe::KeyframeType;
using control::keyframe::LinearKeyframePage;
using control::keyframe::SplineKeyframePage;
using control::keyframe::manager::KeyframePageLoader;
using control::keyframe::manager::KeyframePageManager;
using representations::NaoJoints;
using tesmera_lib::utils::patterns::InvalidConfigurationValue;
using namespace keyframe_test;

namespace {

// Builds a manager from (path, JSON text) pairs by passing the branch made by keyframeBranch to
// setParameter. The manager is returned by value, and any refusal escapes as an exception, which
// the table tests below depend on.
KeyframePageManager load(const std::vector<std::pair<std::string, std::string>>& files) {
    KeyframePageManager manager;
    manager.setParameter(*keyframeBranch(files));
    return manager;
}

} // namespace

// Unknown members such as "unknown" and "extra" are ignored, and the interpolator "spline" yields
// a SplineKeyframePage.
TEST(KeyframePageLoaderTest, ReadsASimplePage) {
    Tree file = parse(R"({"name": "getUp", "unknown": 3, "speedRate": 2.5, "interpolator": "spline", "steps": [
        {"leftKneePitch": -1.25, "rightFootRoll": 0.5, "delta": 0},
        {"delta": 0.5},
        {"leftHipYawPitch": 0.7, "leftHipYawpitch": 0.2, "extra": "x", "delta": 0.25}]})");
    auto page = KeyframePageLoader<Tree>().initializeAndLoadSimplePage(file, "kf/getUp.json");

    // ASSERT, so a page of the wrong type stops the test before its members are read.
    ASSERT_NE(nullptr, std::dynamic_pointer_cast<SplineKeyframePage>(page));
    EXPECT_EQ("getUp", page->getName());
    EXPECT_EQ(2.5, page->getSpeedRate());
    // The checks below index steps 0 to 2, so the count has to hold first.
    ASSERT_EQ(3u, page->getSteps().size());
    const NaoJoints& first = page->getSteps()[0]->getJoints();
    EXPECT_EQ(-1.25, first.getValue(NaoJoints::LEFT_KNEE_PITCH));
    EXPECT_EQ(0.5, first.getValue(NaoJoints::RIGHT_FOOT_ROLL));
    // A step with only "delta" is the zero posture.
    EXPECT_EQ(0.0, page->getSteps()[1]->getJoints().lInfiniteNorm());
    // A step's "delta" becomes its duration.
    EXPECT_EQ(0.5, page->getSteps()[1]->getDuration());
    // Only the lower-case "pitch" key is a joint.
    EXPECT_EQ(0.2, page->getSteps()[2]->getJoints().getValue(NaoJoints::LEFT_HIP_YAWPITCH));
    // 0 + 0.5 + 0.25 = 0.75, the sum of the deltas; speedRate 2.5 does not scale this value.
    EXPECT_EQ(0.75, page->getMovementTime());
}

// Gives every joint key the values 1, 2, 3 … in key order inside one step. A key mapped to the
// wrong joint, or two keys mapped to the same joint, then shows up as a wrong value. The test
// assumes jointKeys() has NUM_HINGE_JOINTS entries in the order of HINGE_JOINTS.
TEST(KeyframePageLoaderTest, EveryJointKeySetsItsOwnJoint) {
    std::string json = "{\"delta\": 0.125";
    for (std::size_t k = 0; k < jointKeys().size(); ++k) {
        // std::to_string of an integer writes plain digits, which the reader must accept as
        // numbers.
        json += ", \"" + jointKeys()[k] + "\": " + std::to_string(k + 1);
    }
    Tree file = parse(json + "}");
    auto step = KeyframePageLoader<Tree>().generateStep(file);
    EXPECT_EQ(0.125, step->getDuration());
    for (int k = 0; k < NaoJoints::NUM_HINGE_JOINTS; ++k) {
        // The failure message names the key whose joint received the wrong value.
        EXPECT_EQ(k + 1, step->getJoints().getValue(static_cast<NaoJoints::HINGE_JOINTS>(k))) << jointKeys()[k];
    }
}

// Only the exact lower-case "spline" chooses a SplineKeyframePage. "Spline", other names and the
// empty string all give a linear page. The steps would also be valid for a spline (three steps,
// nonzero deltas after the first), so a refusal cannot hide the type check.
TEST(KeyframePageLoaderTest, OnlySplineMakesASplinePage) {
    const std::vector<std::string> steps = {uniformStep(0.0, 0.0), uniformStep(1.0, 1.0), uniformStep(0.0, 1.0)};
    for (const std::string interpolator : {"Spline", "linear", "cubic", ""}) {
        Tree file = parse(simplePage("p", interpolator, steps));
        auto page = KeyframePageLoader<Tree>().initializeAndLoadSimplePage(file);
        EXPECT_NE(nullptr, std::dynamic_pointer_cast<LinearKeyframePage>(page)) << interpolator;
    }
}

// A page counts as complex when it has a "complex" member, whatever its value: false still counts,
// while a page merely named "complex" does not.
TEST(KeyframePageManagerTest, RecognisesComplexFilesByTheMemberAlone) {
    KeyframePageManager manager;
    Tree complexFalse = parse(R"({"complex": false})");
    Tree namedComplex = parse(R"({"name": "complex"})");
    EXPECT_TRUE(manager.isComplexPage(complexFalse));
    EXPECT_FALSE(manager.isComplexPage(namedComplex));
}

// Pages are stored by name, and a file loaded later replaces an earlier page with the same name.
// Names are case-sensitive, and getPage throws std::out_of_range for a name it does not have.
TEST(KeyframePageManagerTest, LaterPathWithTheSameNameWins) {
    // Byte-wise, upper case sorts before lower case: "a.json" comes last.
    KeyframePageManager manager = load({{"kf/a.json", simplePage("kick", "linear", {uniformStep(0.3, 0.0)})},
                                        {"kf/B.json", simplePage("kick", "linear", {uniformStep(0.2, 0.0)})},
                                        {"kf/c.json", simplePage("other", "linear", {uniformStep(0.1, 0.0)})}});
    // Only "kick" and "other" remain, because the repeated name is stored once.
    EXPECT_EQ(2u, manager.getPages().size());
    // 0.3 is the joint value from a.json, so that file replaced the page from B.json.
    EXPECT_EQ(0.3, manager.getPage("kick")->getSteps()[0]->getJoints().getValue(NaoJoints::LEFT_ARM_ROLL));
    EXPECT_THROW(manager.getPage("Kick"), std::out_of_range);
}

// References are resolved across files: the first file's complex page can name a complex page and
// a simple page from later files.
TEST(KeyframePageManagerTest, ComplexPagesMayNameComplexPagesOfLaterFiles) {
    KeyframePageManager manager =
        load({{"kf/1-outer.json", complexPage("outer", {entry("inner"), entry("stand", true, "0.5")})},
              {"kf/2-inner.json", complexPage("inner", {entry("stand")}, "2")},
              {"kf/3-stand.json", simplePage("stand", "linear", {uniformStep(0.1, 0.0), uniformStep(0.3, 1.0)})}});
    auto outer = std::dynamic_pointer_cast<ComplexKeyframePage>(manager.getPage("outer"));
    auto inner = std::dynamic_pointer_cast<ComplexKeyframePage>(manager.getPage("inner"));
    ASSERT_NE(nullptr, outer);
    ASSERT_NE(nullptr, inner);
    // Entries keep their order and point to the same objects that getPage returns, so comparing
    // the vectors compares identity.
    EXPECT_EQ((std::vector<std::shared_ptr<KeyframePage>>{inner, manager.getPage("stand")}), outer->getPages());
    // entry's second argument is the inverted flag, false by default. Its third is the entry's
    // speedRate text, and without it the rate is 1.0.
    EXPECT_EQ((std::vector<bool>{false, true}), outer->getInvertedPages());
    EXPECT_EQ((std::vector<double>{1.0, 0.5}), outer->getPageSpeedRates());
    // complexPage's third argument sets the page's own speedRate.
    EXPECT_EQ(2.0, inner->getSpeedRate());
    // inner holds "stand" once, whose deltas are 0 and 1.0.
    EXPECT_EQ(1.0, inner->getMovementTime());
    // The inner page is completed first, so the outer one counts its time.
    EXPECT_EQ(1.0 / 2.0 + 1.0, outer->getMovementTime());
}

// The leaf is built with no source, so the error has to name the key under which it was added to
// the branch.
TEST(KeyframePageManagerTest, UsesTheBranchKeyWhenALeafHasNoSource) {
    auto branch = std::make_shared<Branch>();
    auto leaf = std::make_shared<Leaf>();
    leaf->getContent() = parse(simplePage("bad", "linear", {}));
    branch->addChild("kf/nosource.json", leaf);
    KeyframePageManager manager;
    try {
        manager.setParameter(*branch);
        // Reached only if setParameter returns, that is, if a page with an empty steps list was
        // accepted.
        FAIL() << "a page without steps was accepted";
    } catch (const InvalidConfigurationValue& error) {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("kf/nosource.json")) << error.what();
    }
}

// One table row: the files to load, the source that the error must report through getSource and
// quote in its message, and further text fragments the message must contain.
struct RefusedCase {
    const char* description;
    std::vector<std::pair<std::string, std::string>> files;
    std::string source;
    std::vector<std::string> fragments;
};

class KeyframeRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Each row has to make load throw InvalidConfigurationValue naming the offending file in two ways.
TEST_P(KeyframeRefusalTest, NamesTheFileAndThePage) {
    const RefusedCase& c = GetParam();
    try {
        load(c.files);
        FAIL() << c.description << ": accepted";
    } catch (const InvalidConfigurationValue& error) {
        const std::string message = error.what();
        EXPECT_EQ(c.source, error.getSource()) << c.description;
        // The source has to appear in double quotes.
        EXPECT_NE(std::string::npos, message.find("\"" + c.source + "\"")) << c.description << ": " << message;
        for (const std::string& fragment : c.fragments) {
            EXPECT_NE(std::string::npos, message.find(fragment)) << c.description << ": " << message;
        }
    }
}

namespace {

// These are defined above refusedCases in the same translation unit, so they already hold their
// values when the table is built.
const std::string STEP0 = uniformStep(0.0, 0.0);
const std::string STEP1 = uniformStep(1.0, 1.0);
// A valid two-step simple page that the complex pages in the table refer to as "stand".
const std::string STAND = simplePage("stand", "linear", {STEP0, STEP1});

// Indices in messages count from 0: the third step is "step 2" and the second entry is "entry 1".
// "interpolator" has to come before "steps" and may not appear again after them. A cycle is
// reported in the file whose entry closes it, with the whole chain spelled out from its start, as
// in "a" -> "b" -> "c" -> "a".
std::vector<RefusedCase> refusedCases() {
    return {
        {"spline with a zero delta after the first step",
         {{"kf/dive.json", simplePage("dive", "spline", {STEP0, STEP1, uniformStep(2.0, 0.0)})}},
         "kf/dive.json",
         {"\"dive\"", "\"delta\" of step 2"}},
        {"spline with two steps",
         {{"kf/dive.json", simplePage("dive", "spline", {STEP0, STEP1})}},
         "kf/dive.json",
         {"\"dive\"", "at least 3 steps"}},
        {"negative delta",
         {{"kf/dive.json", simplePage("dive", "linear", {STEP0, uniformStep(1.0, -0.5)})}},
         "kf/dive.json",
         {"\"dive\"", "below 0"}},
        {"empty steps", {{"kf/p.json", simplePage("p", "linear", {})}}, "kf/p.json", {"\"p\"", "no steps"}},
        {"no steps member",
         {{"kf/p.json", R"({"name": "p", "speedRate": 1, "interpolator": "linear"})"}},
         "kf/p.json",
         {"\"p\"", "no steps"}},
        {"speedRate missing",
         {{"kf/p.json", R"({"name": "p", "interpolator": "linear", "steps": [)" + STEP0 + "]}"}},
         "kf/p.json",
         {"\"p\"", "\"speedRate\""}},
        {"speedRate 0", {{"kf/p.json", simplePage("p", "linear", {STEP0}, "0")}}, "kf/p.json", {"\"speedRate\""}},
        {"speedRate negative",
         {{"kf/p.json", simplePage("p", "linear", {STEP0}, "-1")}},
         "kf/p.json",
         {"\"speedRate\""}},
        {"steps before interpolator",
         {{"kf/p.json", R"({"name": "p", "speedRate": 1, "steps": [)" + STEP0 + R"(], "interpolator": "linear"})"}},
         "kf/p.json",
         {"\"p\"", "before \"interpolator\""}},
        {"no interpolator",
         {{"kf/p.json", R"({"name": "p", "speedRate": 1})"}},
         "kf/p.json",
         {"\"p\"", "no \"interpolator\""}},
        {"interpolator again after steps",
         {{"kf/p.json", R"({"name": "p", "speedRate": 1, "interpolator": "linear", "steps": [)" + STEP0 +
                            R"(], "interpolator": "spline"})"}},
         "kf/p.json",
         {"\"p\"", "after \"steps\""}},
        {"complex speedRate missing",
         {{"kf/c.json", R"({"complex": 1, "name": "c", "pages": []})"}},
         "kf/c.json",
         {"\"c\"", "\"speedRate\""}},
        {"complex speedRate 0",
         {{"kf/c.json", complexPage("c", {entry("stand")}, "0")}, {"kf/stand.json", STAND}},
         "kf/c.json",
         {"\"c\"", "\"speedRate\""}},
        {"entry speedRate 0",
         {{"kf/c.json", complexPage("c", {entry("stand"), entry("stand", false, "0")})}, {"kf/stand.json", STAND}},
         "kf/c.json",
         {"\"c\"", "entry 1", "\"speedRate\""}},
        {"entry without name",
         {{"kf/c.json", complexPage("c", {R"({"inverted": true})"})}},
         "kf/c.json",
         {"\"c\"", "entry 0", "\"name\""}},
        {"unknown page",
         {{"kf/c.json", complexPage("c", {entry("stand"), entry("ghost")})}, {"kf/stand.json", STAND}},
         "kf/c.json",
         {"\"c\"", "entry 1", "\"ghost\""}},
        {"complex page naming itself",
         {{"kf/c.json", complexPage("c", {entry("stand"), entry("c")})}, {"kf/stand.json", STAND}},
         "kf/c.json",
         {"cycle", "\"c\" -> \"c\""}},
        {"cycle through other complex pages",
         {{"kf/a.json", complexPage("a", {entry("b")})},
          {"kf/b.json", complexPage("b", {entry("stand"), entry("c")})},
          {"kf/c.json", complexPage("c", {entry("a", true)})},
          {"kf/stand.json", STAND}},
         "kf/c.json",
         {"cycle", "\"a\" -> \"b\" -> \"c\" -> \"a\""}},
    };
}

} // namespace

// Each row becomes its own test instance under the Table prefix.
INSTANTIATE_TEST_SUITE_P(Table, KeyframeRefusalTest, ::testing::ValuesIn(refusedCases()));

// A file in which a numeric or boolean member holds text that cannot be converted. key is the
// member the message must name.
struct BadNumberCase {
    const char* description;
    std::string json;
    std::string key;
};

class KeyframeBadNumberTest : public ::testing::TestWithParam<BadNumberCase> {};

// Conversion failures stay boost's ptree_bad_data rather than becoming InvalidConfigurationValue,
// but the message must still quote the file and the member. STAND is loaded too, so complex cases
// can resolve "stand" and the failure can only come from kf/x.json.
TEST_P(KeyframeBadNumberTest, KeepsThePropertyTreeErrorAndNamesTheFile) {
    const BadNumberCase& c = GetParam();
    try {
        load({{"kf/stand.json", STAND}, {"kf/x.json", c.json}});
        FAIL() << c.description << ": accepted";
    } catch (const boost::property_tree::ptree_bad_data& error) {
        const std::string message = error.what();
        EXPECT_NE(std::string::npos, message.find("\"kf/x.json\"")) << c.description << ": " << message;
        EXPECT_NE(std::string::npos, message.find("\"" + c.key + "\"")) << c.description << ": " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyframeBadNumberTest,
    ::testing::Values(BadNumberCase{"page speedRate", simplePage("p", "linear", {STEP0}, "\"fast\""), "speedRate"},
                      BadNumberCase{"joint", simplePage("p", "linear", {R"({"leftKneePitch": "bent"})"}),
                                    "leftKneePitch"},
                      BadNumberCase{"delta with trailing text", simplePage("p", "linear", {R"({"delta": "1s"})"}),
                                    "delta"},
                      BadNumberCase{"complex speedRate", complexPage("c", {entry("stand")}, "\"x\""), "speedRate"},
                      BadNumberCase{"entry speedRate", complexPage("c", {entry("stand", false, "\"x\"")}),
                                    "speedRate"},
                      BadNumberCase{"entry inverted", complexPage("c", {R"({"name": "stand", "inverted": "maybe"})"}),
                                    "inverted"}));

// checkRequiredPages reports every missing name, in the order requested and separated by commas,
// and leaves out the names that are present.
TEST(KeyframePageManagerTest, CheckRequiredPagesListsEveryMissingName) {
    KeyframePageManager manager = load({{"kf/a.json", simplePage("a", "linear", {STEP0})},
                                        {"kf/b.json", simplePage("b", "linear", {STEP0})}});
    EXPECT_NO_THROW(manager.checkRequiredPages({"a", "b"}));
    try {
        manager.checkRequiredPages({"c", "a", "d"});
        FAIL() << "missing pages accepted";
    } catch (const InvalidConfigurationValue& error) {
        const std::string message = error.what();
        // "c" and "d" side by side shows that "a", which sits between them in the request, was
        // skipped.
        EXPECT_NE(std::string::npos, message.find("\"c\", \"d\"")) << message;
        EXPECT_EQ(std::string::npos, message.find("\"a\"")) << message;
    }
}

// One simple page per keyframe type name, each in its own file, satisfies
// checkAllKeyframeTypesDefined. Leaving one out must be reported by that type's quoted name.
TEST(KeyframePageManagerTest, EveryKeyframeTypeMustBeDefined) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : KeyframeType::getAll()) {
        files.push_back({"kf/" + name + ".json", simplePage(name, "linear", {STEP0})});
    }
    EXPECT_NO_THROW(load(files).checkAllKeyframeTypesDefined());
    // Drops the third file. The expectation below assumes that "standUpFromBackOptimization" is
    // third in KeyframeType::getAll().
    files.erase(files.begin() + 2);
    try {
        load(files).checkAllKeyframeTypesDefined();
        FAIL() << "a missing keyframe type was accepted";
    } catch (const InvalidConfigurationValue& error) {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("\"standUpFromBackOptimization\""))
            << error.what();
    }
}
