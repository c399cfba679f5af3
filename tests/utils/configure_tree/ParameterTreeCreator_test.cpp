/*
 * Tests ParameterTreeCreator and the node creators against a configuration folder written fresh
 * for each test under a unique temporary directory. The fixture writes a complete folder: walk
 * files, kick, navigation files, agent model and an empty keyframe folder. Each test then changes
 * files as it needs, builds the root and walks its branches by key, checking contents and the
 * source path each node records. The cases cover the tree's shape, robot-type variants, the
 * default folder reached from the working directory, errors that name their file, how keyframe
 * files are found, and values that are checked only when read.
 */
#include "utils/configure_tree/ParameterTreeCreator.h"

#include "representations/RobotType.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/LeafReader.h"
#include "utils/configure_tree/control/KeyframeNodeCreator.h"
#include "utils/configure_tree/control/WalkNodeCreator.h"
#include "utils/configure_tree/representations/NavigationParamsNodeCreator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/filesystem.hpp>
#include <boost/property_tree/json_parser/error.hpp>
#include <boost/property_tree/ptree.hpp>

namespace fs = boost::filesystem;
using tesmera_lib::utils::patterns::InvalidConfigurationValue;
using tesmera_lib::utils::patterns::readLeaf;
using utils::configure_tree::ParameterTreeCreator;
using utils::configure_tree::control::KeyframeNodeCreator;
using utils::configure_tree::control::WalkNodeCreator;
using utils::configure_tree::representations::NavigationParamsNodeCreator;
using Node = tesmera_lib::utils::patterns::Parameter<boost::property_tree::ptree, std::string>;

namespace {

// Child keys as a set, so the comparisons ignore order, and a key that appeared twice would show
// up only once.
std::set<std::string> keysOf(Node &branch) {
    std::set<std::string> keys;
    for (const auto &child : branch.getChildren()) {
        keys.insert(child.first);
    }
    return keys;
}

// A complete configuration directory in a fresh temporary folder: every walk
// and navigation file holds its own mode name, the keyframe folder is empty.
class ConfigurationTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // unique_path replaces each % with a random hex digit, so tests running at the same time
        // do not share a folder.
        base = fs::temp_directory_path() / fs::unique_path("tesmera-configuration-%%%%-%%%%-%%%%");
        core = base / "configuration" / "core";
        for (const std::string &mode : WalkNodeCreator::getModes()) {
            // Each walk file holds its own mode name, so a test can tell which file a node was
            // loaded from.
            write(core / "control/walk" / (mode + "-parameters.json"), R"({"mode": ")" + mode + R"("})");
        }
        write(core / "control/kick/normal-parameters.json", R"({"kickDuration": "0.5"})");
        // The keyframe folder is created even though it is empty, because a missing keyframe
        // folder makes building fail.
        fs::create_directories(keyframeFolder());
        for (const std::string &mode : NavigationParamsNodeCreator::getModesWithFile()) {
            write(core / "representations/navigation_params" / (mode + "-parameters.json"),
                  R"({"mode": ")" + mode + R"("})");
        }
        write(core / "modeling/agent-model.json", R"({"useTorsoObserverAttitude": true})");
    }

    // The working directory is restored before base is removed, since it may lie inside base after
    // enterAgentDirectory. It is only set when that method ran.
    void TearDown() override {
        if (!savedWorkingDirectory.empty()) {
            fs::current_path(savedWorkingDirectory);
        }
        fs::remove_all(base);
    }

    static void write(const fs::path &file, const std::string &text) {
        fs::create_directories(file.parent_path());
        // The ofstream is a temporary, so it closes and flushes at the end of the statement,
        // before anything reads the file.
        std::ofstream(file.string()) << text;
    }

    fs::path keyframeFolder() const { return core / "control/keyframe"; }

    // Given without a trailing slash on purpose: the creators add it.
    std::string folder() const { return core.string(); }

    // base/agent lies next to base/configuration, so "../configuration/core" from there reaches
    // the same folder the fixture wrote.
    void enterAgentDirectory() {
        savedWorkingDirectory = fs::current_path();
        fs::create_directories(base / "agent");
        fs::current_path(base / "agent");
    }

    // Only std::exception and its subclasses are caught; the message text is what the tests
    // compare.
    std::string describeError(const std::function<void()> &action) {
        try {
            action();
        } catch (const std::exception &error) {
            return error.what();
        }
        return "no error";
    }

    fs::path base;
    fs::path core;
    fs::path savedWorkingDirectory;
};

TEST_F(ConfigurationTreeTest, BuildsTheWholeTreeFromTheFolder) {
    auto root = ParameterTreeCreator(folder()).getRoot();

    ASSERT_EQ((std::set<std::string>{"control", "modeling", "representations"}), keysOf(*root));
    Node &control = root->getChild("control");
    ASSERT_EQ((std::set<std::string>{"stateMachine"}), keysOf(control));
    Node &stateMachine = control.getChild("stateMachine");
    ASSERT_EQ((std::set<std::string>{"keyframe", "kick", "walk"}), keysOf(stateMachine));

    Node &walk = stateMachine.getChild("walk");
    // Every mode that getModes lists must be a leaf child of walk, with no children of its own.
    ASSERT_EQ(12u, walk.getChildren().size());
    for (const std::string &mode : WalkNodeCreator::getModes()) {
        Node &leaf = walk.getChild(mode);
        EXPECT_FALSE(leaf.hasChild());
        EXPECT_EQ(mode, leaf.getContent().get<std::string>("mode"));
        EXPECT_EQ(folder() + "/control/walk/" + mode + "-parameters.json", leaf.getSource());
    }

    Node &kick = stateMachine.getChild("kick");
    EXPECT_EQ("0.5", kick.getContent().get<std::string>("kickDuration"));
    EXPECT_EQ(folder() + "/control/kick/normal-parameters.json", kick.getSource());

    // An empty keyframe folder still gives a keyframe node, just one with no children.
    EXPECT_FALSE(stateMachine.getChild("keyframe").hasChild());

    Node &representations = root->getChild("representations");
    ASSERT_EQ((std::set<std::string>{"navigationParams"}), keysOf(representations));
    Node &navigation = representations.getChild("navigationParams");
    // Navigation has the same keys as walk. Modes without a navigation file are still present,
    // with empty content and an empty source, as "precise" shows below.
    EXPECT_EQ(keysOf(walk), keysOf(navigation));
    for (const std::string &mode : NavigationParamsNodeCreator::getModesWithFile()) {
        EXPECT_EQ(mode, navigation.getChild(mode).getContent().get<std::string>("mode"));
        EXPECT_EQ(folder() + "/representations/navigation_params/" + mode + "-parameters.json",
                  navigation.getChild(mode).getSource());
    }
    Node &precise = navigation.getChild("precise");
    EXPECT_TRUE(precise.getContent().empty());
    EXPECT_EQ("", precise.getSource());

    Node &modeling = root->getChild("modeling");
    ASSERT_EQ((std::set<std::string>{"agentModel"}), keysOf(modeling));
    // The JSON value true is read back as the string "true", since the ptree stores every value as
    // a string.
    EXPECT_EQ("true", modeling.getChild("agentModel").getContent().get<std::string>("useTorsoObserverAttitude"));
    EXPECT_EQ(folder() + "/modeling/agent-model.json", modeling.getChild("agentModel").getSource());
}

// A robot type reads its own variant of a motion file where it has one, the
// common file elsewhere, and never another type's variant.
TEST_F(ConfigurationTreeTest, EachRobotTypeReadsItsOwnVariantsAndTheCommonFilesElsewhere) {
    using representations::RobotType;
    // Type 2 gets its own sprint file, and type 4 gets its own kick file.
    write(core / "control/walk/robot-type-2/sprint-parameters.json", R"({"mode": "sprint of type 2"})");
    write(core / "control/kick/robot-type-4/normal-parameters.json", R"({"kickDuration": "0.4"})");
    write(keyframeFolder() / "getUp.json", R"({"name": "getUp"})");
    write(keyframeFolder() / "kick.json", R"({"name": "kick"})");
    write(keyframeFolder() / "robot-type-2/getUp.json", R"({"name": "getUp"})");
    write(keyframeFolder() / "robot-type-2/dive.json", R"({"name": "dive"})");
    write(keyframeFolder() / "robot-type-4/kick.json", R"({"name": "kick"})");
    const std::string keyframe = folder() + "/control/keyframe/";

    // Type 0 has no variants and reads only the common files. Type 2 takes its own getUp and its
    // extra dive, and keeps the common kick keyframe. Type 4 takes its own kick parameters (0.4)
    // and kick keyframe, and the common getUp.
    const struct {
        RobotType::ROBOT_TYPE type;
        std::string sprintMode, kickDuration;
        std::set<std::string> keyframeFiles;
    } cases[] = {
        {RobotType::TYPE_0, "sprint", "0.5", {keyframe + "getUp.json", keyframe + "kick.json"}},
        {RobotType::TYPE_2,
         "sprint of type 2",
         "0.5",
         {keyframe + "robot-type-2/getUp.json", keyframe + "kick.json", keyframe + "robot-type-2/dive.json"}},
        {RobotType::TYPE_4, "sprint", "0.4", {keyframe + "getUp.json", keyframe + "robot-type-4/kick.json"}},
    };
    for (const auto &c : cases) {
        auto root = ParameterTreeCreator(folder(), c.type).getRoot();
        Node &stateMachine = root->getChild("control").getChild("stateMachine");
        EXPECT_EQ(c.sprintMode, stateMachine.getChild("walk").getChild("sprint").getContent().get<std::string>("mode"))
            << c.type;
        EXPECT_EQ("normal", stateMachine.getChild("walk").getChild("normal").getContent().get<std::string>("mode"))
            << c.type;
        EXPECT_EQ(c.kickDuration, stateMachine.getChild("kick").getContent().get<std::string>("kickDuration"))
            << c.type;
        std::set<std::string> files;
        for (const std::string &path : keysOf(stateMachine.getChild("keyframe"))) {
            // Keyframe keys are file paths; normalizing them makes the comparison independent of
            // how the folder and file name were joined.
            files.insert(fs::path(path).lexically_normal().string());
        }
        EXPECT_EQ(c.keyframeFiles, files) << c.type;
    }
}

TEST_F(ConfigurationTreeTest, DefaultFolderIsReachedFromTheWorkingDirectory) {
    write(keyframeFolder() / "getUp.json", R"({"name": "getUp"})");
    enterAgentDirectory();

    // The default constructor is expected to use the folder relative to the working directory,
    // which here is base/agent.
    auto root = ParameterTreeCreator().getRoot();

    Node &stateMachine = root->getChild("control").getChild("stateMachine");
    EXPECT_EQ("../configuration/core/control/walk/normal-parameters.json",
              stateMachine.getChild("walk").getChild("normal").getSource());
    EXPECT_EQ("../configuration/core/control/kick/normal-parameters.json",
              stateMachine.getChild("kick").getSource());
    // The keyframe key is built from TesmeraConstants::KEYFRAME_FOLDER rather than written out as
    // a relative path.
    EXPECT_EQ((std::set<std::string>{representations::TesmeraConstants::KEYFRAME_FOLDER + "/getUp.json"}),
              keysOf(stateMachine.getChild("keyframe")));
    EXPECT_EQ("../configuration/core/representations/navigation_params/turn-parameters.json",
              root->getChild("representations").getChild("navigationParams").getChild("turn").getSource());
}

TEST_F(ConfigurationTreeTest, MissingFileIsNamed) {
    const std::vector<std::string> files = {"control/walk/conduct-turn-parameters.json",
                                            "control/kick/normal-parameters.json",
                                            "representations/navigation_params/sprint-parameters.json"};
    for (const std::string &file : files) {
        const fs::path path = core / file;
        const fs::path aside = path.string() + ".aside";
        // Moves one file aside so that only that file is missing, and moves it back afterwards so
        // the next iteration starts from a complete folder. EXPECT rather than ASSERT keeps the
        // move back running even when a check fails.
        fs::rename(path, aside);
        EXPECT_THROW(ParameterTreeCreator(folder()).getRoot(), boost::property_tree::json_parser::json_parser_error)
            << file;
        // The message is the file's full path followed by ": cannot open file".
        EXPECT_EQ(folder() + "/" + file + ": cannot open file",
                  describeError([this] { ParameterTreeCreator(folder()).getRoot(); }));
        fs::rename(aside, path);
    }
}

TEST_F(ConfigurationTreeTest, InvalidJsonIsNamedWithItsLine) {
    write(core / "control/walk/turn-parameters.json", "{\n  \"period\": 0.2,\n  \"zCom\" 0.3\n}\n");
    const std::string message = describeError([this] { ParameterTreeCreator(folder()).getRoot(); });
    EXPECT_EQ(0u, message.find(folder() + "/control/walk/turn-parameters.json(3): ")) << message;
}

TEST_F(ConfigurationTreeTest, MissingKeyframeFolderIsNamed) {
    fs::remove_all(keyframeFolder());
    EXPECT_THROW(ParameterTreeCreator(folder()).getRoot(), fs::filesystem_error);
    const std::string message = describeError([this] { ParameterTreeCreator(folder()).getRoot(); });
    // The filesystem error must include the missing keyframe folder's path.
    EXPECT_NE(std::string::npos, message.find(keyframeFolder().string())) << message;
}

// Runs the keyframe creator alone on the folder. The expected result keeps only names ending in
// lowercase ".json" at any depth, including a file inside a folder named pages.json. It drops
// upper.JSON, mixed.Json, notes.txt, old.json.bak, and the file reachable only through the link.
TEST_F(ConfigurationTreeTest, KeyframeBranchTakesJsonFilesAtAnyDepth) {
    const std::string folderString = keyframeFolder().string();
    for (const char *file : {"kickLeft.json", "upper.JSON", "mixed.Json", "notes.txt", "old.json.bak",
                             "sub/fallFront.json", "sub/deeper/fallBack.json", "pages.json/inside.json"}) {
        write(keyframeFolder() / file, R"({"name": ")" + std::string(file) + R"("})");
    }
    // Pages reached only through a link to another folder are not loaded.
    write(base / "elsewhere/linked.json", "{}");
    fs::create_directory_symlink(base / "elsewhere", keyframeFolder() / "link");

    auto keyframe = KeyframeNodeCreator(folderString).generateNode();

    const std::set<std::string> expected = {folderString + "/kickLeft.json", folderString + "/sub/fallFront.json",
                                            folderString + "/sub/deeper/fallBack.json",
                                            folderString + "/pages.json/inside.json"};
    ASSERT_EQ(expected, keysOf(*keyframe));
    Node &deep = keyframe->getChild(folderString + "/sub/deeper/fallBack.json");
    // Each file's name field holds the relative path it was written under, so this shows the
    // deepest file's content was loaded under its own key.
    EXPECT_EQ("sub/deeper/fallBack.json", deep.getContent().get<std::string>("name"));
    EXPECT_EQ(folderString + "/sub/deeper/fallBack.json", deep.getSource());
}

TEST_F(ConfigurationTreeTest, ValuesAreCheckedOnlyWhenReadAndNameTheirFile) {
    // An unknown key and a value that is not a number both load without error; nothing checks the
    // values while the tree is built.
    write(core / "control/walk/normal-parameters.json", R"({"period": "abc", "futureKey": "anything"})");
    write(core / "control/walk/turn-parameters.json", R"({"futureKey": {"a": 1}, "period": "0.3"})");
    auto root = ParameterTreeCreator(folder()).getRoot();
    Node &walk = root->getChild("control").getChild("stateMachine").getChild("walk");

    double period = 0.0;
    // readLeaf takes key and target pairs and converts the string "0.3" to a double.
    readLeaf(walk.getChild("turn"), {{"period", &period}});
    EXPECT_DOUBLE_EQ(0.3, period);

    try {
        readLeaf(walk.getChild("normal"), {{"period", &period}});
        FAIL() << "\"abc\" must be rejected";
    } catch (const InvalidConfigurationValue &error) {
        // The error gives the conversion failure, the key and the file the value came from.
        EXPECT_EQ("stod: \"abc\" is not a number (key \"period\" in " + folder() +
                      "/control/walk/normal-parameters.json)",
                  std::string(error.what()));
    }
}

} // namespace
