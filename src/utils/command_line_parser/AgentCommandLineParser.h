#ifndef UTILS_COMMAND_LINE_PARSER_AGENTCOMMANDLINEPARSER_H
#define UTILS_COMMAND_LINE_PARSER_AGENTCOMMANDLINEPARSER_H

#include <iosfwd>
#include <map>
#include <string>

#include <boost/program_options/options_description.hpp>

#include "utils/command_line_parser/CommandLineParser.h"

namespace utils {
namespace command_line_parser {

class AgentCommandLineParser : public CommandLineParser {
public:
    AgentCommandLineParser();

    // Throws CommandLineError for anything the agent cannot start with.
    void parse(int argc, char **argv) override;
    std::string getServerIP() override;
    int getServerPort() override;
    int getMonitorPort() override;
    std::string getTeamName() override;
    int getAgentNumber() override;

    bool helpRequested() const;
    // The "Allowed options" summary, as printed for "help" and after errors.
    static void printOptions(std::ostream &out);
    // The agent's options, captioned "Allowed options". A tool that runs the
    // agent's pipeline adds its own options to them, and may note what one of
    // the agent's means for it: the note follows that option's help text in
    // parentheses.
    static boost::program_options::options_description
    describeOptions(const std::map<std::string, std::string> &notes = {});

    // Empty when the name can go into the init command as it is, else why not.
    static std::string checkTeamName(const std::string &teamName);
    // Throw CommandLineError for a value the agent cannot start with.
    static void requirePort(const char *option, int port);
    static void requireTeamName(const std::string &teamName);
    static void requireAgentNumber(int agentNumber);

private:
    std::string serverIP;
    int serverPort;
    int monitorPort;
    std::string teamName;
    int agentNumber;
    bool help = false;
};

} // namespace command_line_parser
} // namespace utils

#endif
