#ifndef UTILS_COMMAND_LINE_PARSER_COMMANDLINEPARSER_H
#define UTILS_COMMAND_LINE_PARSER_COMMANDLINEPARSER_H

#include <stdexcept>
#include <string>

namespace utils {
namespace command_line_parser {

// A command line the agent cannot start with: unknown option, missing or
// malformed value, or a value outside what the server accepts.
class CommandLineError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class CommandLineParser {
public:
    virtual ~CommandLineParser() = default;

    virtual void parse(int argc, char **argv) = 0;
    virtual std::string getServerIP() = 0;
    virtual int getServerPort() = 0;
    virtual int getMonitorPort() = 0;
    virtual std::string getTeamName() = 0;
    virtual int getAgentNumber() = 0;
};

} // namespace command_line_parser
} // namespace utils

#endif
