#include "SideClaim.h"

#include <exception>
#include <stdexcept>

#include "action/Action.h"
#include "communication/ServerSocketImpl.h"
#include "perception/GameStatePerceptor.h"
#include "utils/parser/Parser.h"

namespace motion_lab {

namespace {

using representations::PlaySide;

// The stand-in plays the plain robot; the server hands it a free number.
const char *const STAND_IN_ROBOT_TYPE = "0";
const char *const ANY_NUMBER = "0";

std::optional<PlaySide::PLAY_SIDE> sideIn(communication::ServerSocketImpl &socket) {
    const std::string newest = socket.receiveMessage();
    for (const auto &skipped : socket.getSkippedMessages()) {
        // The server names the side only once, so older messages the socket skipped are searched
        // first.
        if (auto side = SideClaim::announcedSide(skipped)) {
            return side;
        }
    }
    return SideClaim::announcedSide(newest);
}

} // namespace

std::string SideClaim::standInTeamName(const std::string &ourTeamName) {
    const std::string name = "LabStandIn";
    return ourTeamName == name ? name + "2" : name;
}

std::optional<PlaySide::PLAY_SIDE> SideClaim::announcedSide(const std::string &message) {
    try {
        auto root = utils::parser::Parser().parseMessage(message);
        for (const auto &expression : root->getChildren()) {
            if (expression->getText() != "GS") {
                continue;
            }
            const int side = perception::GameStatePerceptor(*expression).getPlaySide();
            // Values other than LEFT and RIGHT are passed over, and the search goes on to the next
            // GS expression.
            if (side == PlaySide::LEFT || side == PlaySide::RIGHT) {
                return static_cast<PlaySide::PLAY_SIDE>(side);
            }
        }
    } catch (const std::exception &) {
        // A message the agent could not read names no side.
    }
    return std::nullopt;
}

PlaySide::PLAY_SIDE SideClaim::claimLeft(const std::string &host, int port, const std::string &ourTeamName) {
    // "localhost" is replaced by the loopback address; any other host is used as given.
    const std::string address = (host == "localhost" ? std::string("127.0.0.1") : host);
    communication::ServerSocketImpl socket(address, port);
    // A nonzero result here means the connection failed.
    if (socket.establishConnection()) {
        throw std::runtime_error("cannot connect the stand-in for the left side to " + address + ":" +
                                 std::to_string(port) + ": " + socket.getLastError());
    }
    const std::string syn = "(syn)";
    // Each message ends with syn so a server in sync mode goes on stepping. The reply to the scene
    // is read and ignored.
    socket.sendMessage("(scene " + action::Action::NAO_SCENE_STRING + " " + STAND_IN_ROBOT_TYPE + ")" + syn);
    socket.receiveMessage();
    socket.sendMessage(std::string("(init (unum ") + ANY_NUMBER + ")(teamname " + standInTeamName(ourTeamName) +
                       "))" + syn);
    // Each round reads one batch of messages and answers it with a syn, for at most MAX_MESSAGES
    // rounds.
    for (int message = 0; message < MAX_MESSAGES; ++message) {
        if (auto side = sideIn(socket)) {
            socket.closeConnection();
            return *side;
        }
        socket.sendMessage(syn);
    }
    socket.closeConnection();
    throw std::runtime_error("the server gave the stand-in for the left side no side within " +
                             std::to_string(MAX_MESSAGES) + " messages");
}

} // namespace motion_lab
