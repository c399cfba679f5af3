// A faulty configuration ends the agent at start-up, before it connects, with
// a message that leads the user to the file and key.
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <fstream>

#include "AgentProcess.h"
#include "HangGuard.h"
#include "Script.h"
#include "TestServer.h"

using namespace std::chrono_literals;
using test_support::HANG_GUARD;
namespace fs = boost::filesystem;

namespace {

// A copy of the shipped configuration beside a working directory "run".
class AgentConfigurationTest : public ::testing::Test {
protected:
    // Each test gets its own temporary directory holding a copy of the source configuration, so
    // files can be edited or removed without touching the source tree; the agent runs in "run"
    // beside that copy.
    void SetUp() override {
        root = fs::temp_directory_path() / fs::unique_path("tesmera-configuration-%%%%-%%%%");
        fs::create_directories(root / "run");
        copyTree(fs::path(TESMERA_SOURCE_DIR) / "configuration", root / "configuration");
    }

    // Removes the copy together with all the edits the test made.
    void TearDown() override { fs::remove_all(root); }

    // Recurses into subdirectories and copies files one by one into the new tree.
    static void copyTree(const fs::path &from, const fs::path &to) {
        fs::create_directories(to);
        for (fs::directory_entry &entry : fs::directory_iterator(from)) {
            if (fs::is_directory(entry.path())) {
                copyTree(entry.path(), to / entry.path().filename());
            } else {
                fs::copy_file(entry.path(), to / entry.path().filename());
            }
        }
    }

    // The path is relative to configuration/core, and the stream replaces the file's whole
    // content.
    void write(const std::string &relativePath, const std::string &content) {
        std::ofstream(root / "configuration" / "core" / relativePath) << content;
    }

    // Runs the agent against a server that records whether it was ever contacted.
    std::string runExpectingStartUpFailure() {
        // A silent server only records what arrives, so an empty command list proves the agent
        // never sent anything.
        test_server::TestServer server(test_server::Script::silent());
        server.start();
        AgentProcess agent({"--server-port", std::to_string(server.port())}, (root / "run").string());
        // An empty status fails the test, and value_or(0) then also fails the exit-code check
        // instead of reading an empty optional.
        std::optional<int> status = agent.waitForExit(HANG_GUARD);
        EXPECT_TRUE(status);
        EXPECT_EQ(status.value_or(0), 1);
        // The server is stopped before its recorded commands are read.
        server.stop();
        EXPECT_TRUE(server.commands().empty()) << "the agent contacted the server despite a faulty configuration";
        return agent.standardError();
    }

    fs::path root;
};

TEST_F(AgentConfigurationTest, StartsWithTheShippedConfiguration) {
    test_server::TestServer server(test_server::Script::fromRecordedStream(3));
    server.start();
    AgentProcess agent({"--server-port", std::to_string(server.port())}, (root / "run").string());
    EXPECT_EQ(agent.waitForExit(HANG_GUARD), 0) << agent.standardError();
    // The shipped configuration must let the agent finish cleanly and send exactly this many
    // commands.
    EXPECT_EQ(server.commands().size(), 5u);
}

TEST_F(AgentConfigurationTest, NamesTheFileAndKeyOfAValueThatIsNotANumber) {
    // "fast" cannot be converted, and the error must show the conversion (stod), the key and the
    // file.
    write("representations/navigation_params/turn-parameters.json", R"({"max_side_speed": "fast"})");
    const std::string error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("stod"), std::string::npos) << error;
    EXPECT_NE(error.find("max_side_speed"), std::string::npos) << error;
    EXPECT_NE(error.find("turn-parameters.json"), std::string::npos) << error;
}

TEST_F(AgentConfigurationTest, NamesTheFileAndKeyOfASwitchThatIsNeitherTrueNorFalse) {
    // A switch value other than true or false is refused by key and file.
    write("modeling/agent-model.json", R"({"useTorsoObserverAttitude": "yes"})");
    const std::string error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("useTorsoObserverAttitude"), std::string::npos) << error;
    EXPECT_NE(error.find("agent-model.json"), std::string::npos) << error;
}

TEST_F(AgentConfigurationTest, NamesAFileThatIsMissingOrNotJson) {
    // A missing file and a truncated JSON file are each refused by naming the file.
    fs::remove(root / "configuration/core/control/walk/sprint-parameters.json");
    std::string error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("sprint-parameters.json"), std::string::npos) << error;

    write("control/walk/sprint-parameters.json", "{\"period\": 0.2,");
    error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("sprint-parameters.json"), std::string::npos) << error;
}

TEST_F(AgentConfigurationTest, RefusesKeyframeDataThatCannotPlay) {
    // A speedRate of 0 is refused; the error names the file and the key.
    write("control/keyframe/stand-up-from-front.json",
          R"({"name": "standUpFromFront", "speedRate": 0, "interpolator": "linear", "steps": [{"delta": 1}]})");
    std::string error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("stand-up-from-front.json"), std::string::npos) << error;
    EXPECT_NE(error.find("speedRate"), std::string::npos) << error;

    // Once the file is gone, the error names the motion itself.
    fs::remove(root / "configuration/core/control/keyframe/stand-up-from-front.json");
    error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("standUpFromFront"), std::string::npos) << "a missing motion is named: " << error;
}

TEST_F(AgentConfigurationTest, RefusesAConfigurationWithoutAKickPage) {
    // The missing kick is named in quotes, together with the folder where it was looked for.
    fs::remove(root / "configuration/core/control/keyframe/kick-left-leg-standing.json");
    const std::string error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("\"kickLeftLegStanding\""), std::string::npos) << "the missing kick is named: " << error;
    EXPECT_NE(error.find("control/keyframe/"), std::string::npos) << "and where it was looked for: " << error;
}

TEST_F(AgentConfigurationTest, RefusesAHeadControlTableThatDoesNotFitTheGrid) {
    // A pan count of 64 is refused and the error shows the actual count.
    write("active_vision/default_active_vision.txt", "header\n31 21 64 8\n");
    std::string error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("default_active_vision.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("count nPan is 64"), std::string::npos) << error;

    // With 65 pans the counts pass the check, but only one record follows; 338520 is the product
    // 31·21·65·8 of the four header counts.
    write("active_vision/default_active_vision.txt", "header\n31 21 65 8\n-15 -10 -3.14 -0.67 0.21\n");
    error = runExpectingStartUpFailure();
    EXPECT_NE(error.find("ends after 1 of the 338520 records"), std::string::npos) << error;
}

} // namespace
