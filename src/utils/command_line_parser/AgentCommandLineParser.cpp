/*
 * Reads the agent's connection settings with boost::program_options. parse converts the arguments,
 * stops early for --help, then copies each given option over its default and checks the server
 * port, team name and agent number. Every failure surfaces as a CommandLineError, and
 * describeOptions builds the one table used both to parse and to print help.
 */
#include "utils/command_line_parser/AgentCommandLineParser.h"

#include <boost/program_options.hpp>
#include <iostream>

#include "representations/TesmeraConstants.h"

namespace po = boost::program_options;

namespace utils {
namespace command_line_parser {

using representations::TesmeraConstants;

// Fields start from TesmeraConstants defaults; only values given on the command line go through
// the checks.
AgentCommandLineParser::AgentCommandLineParser()
    : serverIP(TesmeraConstants::DEFAULT_IP), serverPort(TesmeraConstants::DEFAULT_SERVER_PORT),
      monitorPort(TesmeraConstants::DEFAULT_MONITOR_PORT), teamName(TesmeraConstants::TEAM_DEFAULT_NAME),
      agentNumber(10) {}

void AgentCommandLineParser::parse(int argc, char **argv) {
    po::variables_map values;
    try {
        // Unknown options, missing arguments and values that are not integers raise po::error
        // here, which is rethrown as CommandLineError with the same message.
        po::store(po::parse_command_line(argc, argv, describeOptions()), values);
        po::notify(values);
    } catch (const po::error &error) {
        throw CommandLineError(error.what());
    }

    // Help is handled after parsing, so a bad value still raises even beside --help, and with
    // --help none of the other options is copied.
    help = values.count("help") > 0;
    if (help) {
        printOptions(std::cout);
        return;
    }
    if (values.count("server-ip")) {
        serverIP = values["server-ip"].as<std::string>();
    }
    // Each check follows the assignment, so when it raises, the field already holds the rejected
    // value.
    if (values.count("server-port")) {
        serverPort = values["server-port"].as<int>();
        requirePort("server-port", serverPort);
    }
    if (values.count("monitor-port")) {
        monitorPort = values["monitor-port"].as<int>();
    }
    if (values.count("team-name")) {
        teamName = values["team-name"].as<std::string>();
        requireTeamName(teamName);
    }
    if (values.count("agent-number")) {
        agentNumber = values["agent-number"].as<int>();
        requireAgentNumber(agentNumber);
    }
}

// notes maps an option name to extra text appended in parentheses: a note "required" for team-name
// gives "set team name (required)".
po::options_description AgentCommandLineParser::describeOptions(const std::map<std::string, std::string> &notes) {
    po::options_description options("Allowed options", 80, 40);
    const auto add = [&options, &notes](const char *name, const po::value_semantic *value, const std::string &help) {
        const auto note = notes.find(name);
        const std::string text = note == notes.end() ? help : help + " (" + note->second + ")";
        if (value) {
            options.add_options()(name, value, text.c_str());
        } else {
            options.add_options()(name, text.c_str());
        }
    };
    add("help", nullptr, "produce help message");
    add("server-ip", po::value<std::string>(), "set server ip");
    add("server-port", po::value<int>(), "set server port");
    add("monitor-port", po::value<int>(), "set monitor port");
    add("agent-number", po::value<int>(), "set Agent Number");
    add("team-name", po::value<std::string>(), "set team name");
    return options;
}

std::string AgentCommandLineParser::checkTeamName(const std::string &name) {
    if (name.empty()) {
        return "is empty";
    }
    // Bytes are read unsigned, so a byte at or above 0x80, as in UTF-8 text, passes. Space, every
    // byte below it and DEL are refused, so "Team A" fails.
    for (unsigned char c : name) {
        if (c <= ' ' || c == 0x7f) {
            return "contains a blank or control character";
        }
        if (c == '(' || c == ')') {
            return "contains a parenthesis";
        }
    }
    return "";
}

void AgentCommandLineParser::requirePort(const char *option, int port) {
    // Bounds are inclusive: 65535 passes, while 70000 gives "the value of --server-port must be a
    // port from 1 to 65535, not 70000".
    if (port < 1 || port > 65535) {
        throw CommandLineError(std::string("the value of --") + option + " must be a port from 1 to 65535, not " +
                               std::to_string(port));
    }
}

void AgentCommandLineParser::requireTeamName(const std::string &teamName) {
    const std::string problem = checkTeamName(teamName);
    if (!problem.empty()) {
        throw CommandLineError("the team name \"" + teamName + "\" " + problem);
    }
}

void AgentCommandLineParser::requireAgentNumber(int agentNumber) {
    if (agentNumber < TesmeraConstants::MIN_UNIFORM_NUMBER || agentNumber > TesmeraConstants::MAX_UNIFORM_NUMBER) {
        throw CommandLineError("the agent number must be from " + std::to_string(TesmeraConstants::MIN_UNIFORM_NUMBER) +
                               " to " + std::to_string(TesmeraConstants::MAX_UNIFORM_NUMBER) + ", not " +
                               std::to_string(agentNumber));
    }
}

void AgentCommandLineParser::printOptions(std::ostream &out) {
    out << describeOptions() << std::endl;
}

// True when the last parse saw --help; the other getters then still return the earlier values.
bool AgentCommandLineParser::helpRequested() const {
    return help;
}

std::string AgentCommandLineParser::getServerIP() {
    return serverIP;
}

int AgentCommandLineParser::getServerPort() {
    return serverPort;
}

int AgentCommandLineParser::getMonitorPort() {
    return monitorPort;
}

std::string AgentCommandLineParser::getTeamName() {
    return teamName;
}

int AgentCommandLineParser::getAgentNumber() {
    return agentNumber;
}

} // namespace command_line_parser
} // namespace utils
