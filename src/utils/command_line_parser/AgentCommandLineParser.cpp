#include "utils/command_line_parser/AgentCommandLineParser.h"

#include <boost/program_options.hpp>
#include <iostream>

#include "representations/TesmeraConstants.h"

namespace po = boost::program_options;

namespace utils {
namespace command_line_parser {

namespace {

using representations::TesmeraConstants;

po::options_description makeOptions() {
    po::options_description options("Allowed options", 80, 40);
    options.add_options()
        ("help", "produce help message")
        ("server-ip", po::value<std::string>(), "set server ip")
        ("server-port", po::value<int>(), "set server port")
        ("monitor-port", po::value<int>(), "set monitor port")
        ("agent-number", po::value<int>(), "set Agent Number")
        ("team-name", po::value<std::string>(), "set team name");
    return options;
}

void checkPort(const char *option, int port) {
    if (port < 1 || port > 65535) {
        throw CommandLineError(std::string("the value of --") + option + " must be a port from 1 to 65535, not " +
                               std::to_string(port));
    }
}

} // namespace

AgentCommandLineParser::AgentCommandLineParser()
    : serverIP(TesmeraConstants::DEFAULT_IP), serverPort(TesmeraConstants::DEFAULT_SERVER_PORT),
      monitorPort(TesmeraConstants::DEFAULT_MONITOR_PORT), teamName(TesmeraConstants::TEAM_DEFAULT_NAME),
      agentNumber(10) {}

void AgentCommandLineParser::parse(int argc, char **argv) {
    po::variables_map values;
    try {
        po::store(po::parse_command_line(argc, argv, makeOptions()), values);
        po::notify(values);
    } catch (const po::error &error) {
        throw CommandLineError(error.what());
    }

    help = values.count("help") > 0;
    if (help) {
        printOptions(std::cout);
        return;
    }
    if (values.count("server-ip")) {
        serverIP = values["server-ip"].as<std::string>();
    }
    if (values.count("server-port")) {
        serverPort = values["server-port"].as<int>();
        checkPort("server-port", serverPort);
    }
    if (values.count("monitor-port")) {
        monitorPort = values["monitor-port"].as<int>();
    }
    if (values.count("team-name")) {
        teamName = values["team-name"].as<std::string>();
        std::string problem = checkTeamName(teamName);
        if (!problem.empty()) {
            throw CommandLineError("the team name \"" + teamName + "\" " + problem);
        }
    }
    if (values.count("agent-number")) {
        agentNumber = values["agent-number"].as<int>();
        if (agentNumber < TesmeraConstants::MIN_UNIFORM_NUMBER || agentNumber > TesmeraConstants::MAX_UNIFORM_NUMBER) {
            throw CommandLineError("the agent number must be from " +
                                   std::to_string(TesmeraConstants::MIN_UNIFORM_NUMBER) + " to " +
                                   std::to_string(TesmeraConstants::MAX_UNIFORM_NUMBER) + ", not " +
                                   std::to_string(agentNumber));
        }
    }
}

std::string AgentCommandLineParser::checkTeamName(const std::string &name) {
    if (name.empty()) {
        return "is empty";
    }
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

void AgentCommandLineParser::printOptions(std::ostream &out) {
    out << makeOptions() << std::endl;
}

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
