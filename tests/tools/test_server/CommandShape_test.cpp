/*
 * Checks checkCommandShape, which returns an error message when an agent message departs from one
 * layout. The layout is an optional say, then an optional beam, then the 22 joint commands in
 * fixed order, then (syn) and nothing after. Each joint takes one value written in the form
 * printf's %g gives. Each error must name the part at fault. Also checks checkSceneCommand and
 * checkInitCommand for the start-up messages, which yield a true value only when the message is
 * wrong.
 */
#include "CommandShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The required order: he, lae, lle, rae, then rle.
const std::vector<std::string> JOINT_ORDER = {"he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "lle1", "lle2",
                                              "lle3", "lle4", "lle5", "lle6", "rae1", "rae2", "rae3", "rae4",
                                              "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};

// The 22 joint commands in the given name order, each value 0 unless overridden.
std::string joints(const std::map<std::string, std::string>& values = {},
                   const std::vector<std::string>& order = JOINT_ORDER) {
    std::string text;
    for (const std::string& name : order) {
        auto it = values.find(name);
        // The commands follow one another with no blank between them.
        text += "(" + name + " " + (it == values.end() ? std::string("0") : it->second) + ")";
    }
    return text;
}

std::vector<std::string> without(std::vector<std::string> names, const std::string& name) {
    // A copy with one name removed.
    names.erase(std::find(names.begin(), names.end(), name));
    return names;
}

std::vector<std::string> swapped(std::vector<std::string> names, std::size_t a, std::size_t b) {
    std::swap(names[a], names[b]);
    return names;
}

struct ShapeCase {
    const char* name;
    std::string message;
    bool fine;
    // For faulty messages: a word the error must contain, so it points at the fault.
    const char* mentions;
};

// Lets googletest print a case by its name instead of its bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs once for each ShapeCase in the table below.
class CommandShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CommandShapeTest, AcceptsOnlyTheAgentsCommandLayout) {
    const ShapeCase& c = GetParam();
    std::optional<std::string> error = test_server::checkCommandShape(c.message);
    if (c.fine) {
        // The streamed message is built only on failure, which here means error holds a value.
        EXPECT_FALSE(error.has_value()) << *error;
    } else {
        ASSERT_TRUE(error.has_value()) << c.message;
        EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
    }
}

// Values like 0.123457, 1.23457e+06 and -0 pass. Seven significant digits, a trailing zero, a
// one-digit exponent, an empty value, nan and inf all fail. Dropping the seven characters of (he1
// 0) leaves a blank before he2. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandShapeTest,
    ::testing::Values(
        ShapeCase{"JointsOnly", joints() + "(syn)", true, ""},
        ShapeCase{"SayBeamJoints", "(say AQIDBAUGBwgJ)(beam -14.9 0 0)" + joints() + "(syn)", true, ""},
        ShapeCase{"SayOnly", "(say Ab0/+)" + joints() + "(syn)", true, ""},
        ShapeCase{"BeamOnly", "(beam -3.5 2.25 1.5708)" + joints() + "(syn)", true, ""},
        ShapeCase{"PrintfStyleValues",
                  joints({{"he1", "-0.5"}, {"he2", "1e-05"}, {"lae1", "0.123457"}, {"lae2", "1.23457e+06"},
                          {"lae3", "-0"}, {"rle6", "123457"}}) + "(syn)",
                  true, ""},
        ShapeCase{"WrongOrder", joints({}, swapped(JOINT_ORDER, 2, 3)) + "(syn)", false, "lae1"},
        ShapeCase{"LegsBeforeArms", joints({}, swapped(JOINT_ORDER, 6, 12)) + "(syn)", false, "lle1"},
        ShapeCase{"MissingSyn", joints(), false, "syn"},
        ShapeCase{"TwentyOneJoints", joints({}, without(JOINT_ORDER, "rle6")) + "(syn)", false, "rle6"},
        ShapeCase{"MissingMiddleJoint", joints({}, without(JOINT_ORDER, "lle4")) + "(syn)", false, "lle4"},
        ShapeCase{"NanValue", joints({{"lle3", "nan"}}) + "(syn)", false, "lle3"},
        ShapeCase{"MinusNanValue", joints({{"lle3", "-nan"}}) + "(syn)", false, "lle3"},
        ShapeCase{"InfiniteValue", joints({{"rae2", "inf"}}) + "(syn)", false, "rae2"},
        ShapeCase{"SevenSignificantDigits", joints({{"he2", "0.1234567"}}) + "(syn)", false, "he2"},
        ShapeCase{"TrailingZero", joints({{"he2", "1.50"}}) + "(syn)", false, "he2"},
        ShapeCase{"OneDigitExponent", joints({{"he2", "1e-5"}}) + "(syn)", false, "he2"},
        ShapeCase{"EmptyValue", joints({{"he2", ""}}) + "(syn)", false, "he2"},
        ShapeCase{"BeamBeforeSay", "(beam 0 0 0)(say Ab)" + joints() + "(syn)", false, "say"},
        ShapeCase{"BeamAfterJoints", joints() + "(beam 0 0 0)(syn)", false, "beam"},
        ShapeCase{"SayAfterJoints", joints() + "(say Ab)(syn)", false, "say"},
        ShapeCase{"BeamWithTwoNumbers", "(beam 1 2)" + joints() + "(syn)", false, "beam"},
        ShapeCase{"BeamWithNan", "(beam nan 0 0)" + joints() + "(syn)", false, "beam x"},
        ShapeCase{"EmptySay", "(say )" + joints() + "(syn)", false, "say"},
        ShapeCase{"SayTooLong", "(say ABCDEFGHIJKLMNOPQRST)" + joints() + "(syn)", false, "say"},
        ShapeCase{"BlankBetweenCommands", "(he1 0) " + joints().substr(7) + "(syn)", false, "he2"},
        ShapeCase{"TextAfterSyn", joints() + "(syn)(syn)", false, "after (syn)"},
        ShapeCase{"Empty", "", false, "he1"}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(StartUpCommandShape, SceneCommandNeedsTheSceneFileAndARobotType) {
    // Robot types 4 and 0 pass; type 5, a missing (syn) and the other scene file fail.
    EXPECT_FALSE(test_server::checkSceneCommand("(scene rsg/agent/nao/nao_hetero.rsg 4)(syn)"));
    EXPECT_FALSE(test_server::checkSceneCommand("(scene rsg/agent/nao/nao_hetero.rsg 0)(syn)"));
    EXPECT_TRUE(test_server::checkSceneCommand("(scene rsg/agent/nao/nao_hetero.rsg 5)(syn)"));
    EXPECT_TRUE(test_server::checkSceneCommand("(scene rsg/agent/nao/nao_hetero.rsg 4)"));
    EXPECT_TRUE(test_server::checkSceneCommand("(scene rsg/agent/nao/nao.rsg 4)(syn)"));
}

TEST(StartUpCommandShape, InitCommandNeedsANumberAndATeamName) {
    // The number must be numeric and the team name one non-empty word, followed by (syn).
    EXPECT_FALSE(test_server::checkInitCommand("(init (unum 7)(teamname Tesmera))(syn)"));
    EXPECT_TRUE(test_server::checkInitCommand("(init (unum x)(teamname Tesmera))(syn)"));
    EXPECT_TRUE(test_server::checkInitCommand("(init (unum 7)(teamname Tes mera))(syn)"));
    EXPECT_TRUE(test_server::checkInitCommand("(init (unum 7)(teamname ))(syn)"));
    EXPECT_TRUE(test_server::checkInitCommand("(init (unum 7)(teamname Tesmera))"));
}

} // namespace
