/*
 * Tests that describeOptions lists the agent's options in a fixed order with their help texts. It
 * also checks that a map of notes appends the note in parentheses to the named option's help, and
 * that a tool can add its own options after the agent's. Finally it checks that the combined
 * description parses the values of both kinds of option.
 */
#include "utils/command_line_parser/AgentCommandLineParser.h"

#include <string>
#include <utility>
#include <vector>

#include <boost/program_options.hpp>
#include <gtest/gtest.h>

namespace {

namespace po = boost::program_options;
using utils::command_line_parser::AgentCommandLineParser;

// Lists name and help in declaration order, so comparing two results checks order as well as
// content.
std::vector<std::pair<std::string, std::string>> optionsAndHelp(const po::options_description &options) {
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto &option : options.options()) {
        listed.emplace_back(option->long_name(), option->description());
    }
    return listed;
}

// A tool built on the agent words some of the agent's options for itself and
// adds its own after them; the agent's own help stays as it is.
TEST(AgentCommandLineParserTest, ToolsExtendTheAgentsOptionsAndNoteWhatTheyMean) {
    const std::vector<std::pair<std::string, std::string>> agentOptions = {
        {"help", "produce help message"},     {"server-ip", "set server ip"},       {"server-port", "set server port"},
        {"monitor-port", "set monitor port"}, {"agent-number", "set Agent Number"}, {"team-name", "set team name"}};
    EXPECT_EQ(optionsAndHelp(AgentCommandLineParser::describeOptions()), agentOptions);

    po::options_description tool = AgentCommandLineParser::describeOptions({{"monitor-port", "trainer commands"}});
    tool.add_options()("trial", po::value<std::string>(), "what to measure");
    std::vector<std::pair<std::string, std::string>> toolOptions = agentOptions;
    // Index 3 is monitor-port; the note appears after the agent's text, in parentheses.
    toolOptions[3].second = "set monitor port (trainer commands)";
    toolOptions.emplace_back("trial", "what to measure");
    EXPECT_EQ(optionsAndHelp(tool), toolOptions);

    const char *argv[] = {"tool", "--monitor-port", "3210", "--trial", "stand"};
    po::variables_map values;
    // argc is 5, matching the entries of argv, with the program name first.
    po::store(po::parse_command_line(5, argv, tool), values);
    EXPECT_EQ(values["monitor-port"].as<int>(), 3210);
    EXPECT_EQ(values["trial"].as<std::string>(), "stand");
}

} // namespace
