/*
 * Runs a standing robot's server connection on its own worker thread and answers every message
 * with a sync. It keeps the announced side, the latest head position and any failure under one
 * mutex, so other threads can read them. The constructor connects and then starts the worker. The
 * destructor sets stopping, interrupts the blocking receive, joins the worker and only then closes
 * the socket.
 */
#include "Bystander.h"

#include <exception>
#include <stdexcept>

#include "GroundTruth.h"
#include "SideClaim.h"
#include "action/Action.h"
#include "communication/ServerSocketImpl.h"

namespace motion_lab {

namespace {

using representations::PlaySide;

const char *const PLAIN_ROBOT_TYPE = "0";
const std::string SYN = "(syn)";

} // namespace

Bystander::Bystander(const std::string &host, int port, const std::string &teamName, int uniformNumber)
    : team(teamName), number(uniformNumber) {
    const std::string address = host == "localhost" ? std::string("127.0.0.1") : host;
    socket = std::make_unique<communication::ServerSocketImpl>(address, port);
    // A nonzero result from establishConnection is taken as a failed connection.
    if (socket->establishConnection()) {
        throw std::runtime_error("cannot connect a standing " + team + " robot to " + address + ":" +
                                 std::to_string(port) + ": " + socket->getLastError());
    }
    // The thread starts only after the socket exists, because run uses it at once.
    worker = std::thread([this] { run(); });
}

Bystander::~Bystander() {
    stopping = true;
    // The worker may already have answered this cycle's message and wait for
    // the next, which a server in sync mode sends only once the lab's robot
    // has answered too: waking it here keeps the lab from waiting on it.
    socket->interrupt();
    worker.join();
    socket->closeConnection();
}

void Bystander::run() {
    try {
        // The handshake runs scene, then one received message, then init; after that each received
        // message gets exactly one sync.
        socket->sendMessage("(scene " + action::Action::NAO_SCENE_STRING + " " + PLAIN_ROBOT_TYPE + ")" + SYN);
        take(socket->receiveMessage());
        socket->sendMessage("(init (unum " + std::to_string(number) + ")(teamname " + team + "))" + SYN);
        while (!stopping) {
            take(socket->receiveMessage());
            socket->sendMessage(SYN);
        }
    } catch (const std::exception &error) {
        // An exception raised after stopping comes from the destructor's interrupt, so it is not
        // recorded as a failure.
        if (!stopping) {
            std::lock_guard<std::mutex> lock(mutex);
            ended = std::string("the standing ") + team + " robot lost the server: " + error.what();
        }
    }
}

void Bystander::take(const std::string &message) {
    std::optional<PlaySide::PLAY_SIDE> side;
    for (const auto &skipped : socket->getSkippedMessages()) {
        // The first side found in a skipped message wins; the current message is checked only when
        // none of them named it.
        side = side ? side : SideClaim::announcedSide(skipped);
    }
    side = side ? side : SideClaim::announcedSide(message);
    GroundTruth truth;
    try {
        truth = readGroundTruth(message);
    } catch (const std::exception &) {
        // A message it cannot read still gets its answer.
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (side) {
        announced = side;
    }
    // A message without a readable head leaves latestHead at its previous value.
    if (truth.head) {
        latestHead = truth.head;
    }
}

std::optional<PlaySide::PLAY_SIDE> Bystander::side() const {
    // Each reader copies the value under the same mutex that take writes it with.
    std::lock_guard<std::mutex> lock(mutex);
    return announced;
}

std::optional<tesmera_lib::math::Vector3<double>> Bystander::head() const {
    std::lock_guard<std::mutex> lock(mutex);
    return latestHead;
}

std::optional<std::string> Bystander::failure() const {
    std::lock_guard<std::mutex> lock(mutex);
    return ended;
}

} // namespace motion_lab
