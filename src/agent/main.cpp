/*
 * Parses the command line, builds a SoccerPlayer that connects and registers, then runs cycles
 * until the server ends the match, mapping the outcome to an exit status.
 */
#include <exception>
#include <iostream>

#include "agent/SoccerPlayer.h"
#include "communication/ServerSocket.h"
#include "utils/command_line_parser/AgentCommandLineParser.h"

namespace {

// Exit statuses: the server closing the connection is how a match ends.
const int EXIT_NORMAL_END = 0;
// Returned for any other std::exception, whether it is thrown during start-up (configuration,
// connection) or during a cycle.
const int EXIT_FAILURE_IN_PLAY = 1;
const int EXIT_BAD_COMMAND_LINE = 2;

} // namespace

int main(int argc, char **argv) {
    utils::command_line_parser::AgentCommandLineParser parser;
    try {
        parser.parse(argc, argv);
    } catch (const utils::command_line_parser::CommandLineError &error) {
        std::cerr << "tesmera-agent: " << error.what() << std::endl;
        utils::command_line_parser::AgentCommandLineParser::printOptions(std::cerr);
        return EXIT_BAD_COMMAND_LINE;
    }

    try {
        agent::SoccerPlayer player(parser.getServerIP(), parser.getServerPort(), parser.getTeamName(),
                                   parser.getAgentNumber());
        player.play();
    } catch (const communication::ConnectionEndedError &ended) {
        std::cerr << ended.what() << std::endl;
        return EXIT_NORMAL_END;
    } catch (const std::exception &error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE_IN_PLAY;
    }
    return EXIT_NORMAL_END;
}
