#ifndef MOTION_LAB_BYSTANDER_H
#define MOTION_LAB_BYSTANDER_H

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "representations/PlaySide.h"
#include "tesmera_lib/math/Vector3.h"

namespace communication {
class ServerSocketImpl;
}

namespace motion_lab {

// A robot of any team that only stands where the trainer puts it: the
// plain robot type, never a joint command, so it stays in the pose it
// comes in. A thread of its own says hello (scene, then init with the
// team and number) and answers every server message with "(syn)", so that
// a server in sync mode does not wait for it whatever the lab's own robot
// does. It reads its side and, from a server that adds ground truth, its
// exact head position from the messages.
//
// All queries are safe from any thread. The destructor hangs up at once,
// whatever the worker is waiting for.
class Bystander {
public:
    // Connects at once; throws std::runtime_error when the port does not
    // answer. The server takes the robot in over the next cycles.
    Bystander(const std::string &host, int port, const std::string &teamName, int uniformNumber);
    ~Bystander();

    Bystander(const Bystander &) = delete;
    Bystander &operator=(const Bystander &) = delete;

    const std::string &teamName() const { return team; }
    int uniformNumber() const { return number; }
    // Empty until the server has named it.
    std::optional<representations::PlaySide::PLAY_SIDE> side() const;
    // The newest exact position of its head, in its own team's frame (the
    // server turns it for the right team).
    std::optional<tesmera_lib::math::Vector3<double>> head() const;
    // Why the connection ended, once it has ended early.
    std::optional<std::string> failure() const;

private:
    void run();
    void take(const std::string &message);

    std::string team;
    int number;
    std::unique_ptr<communication::ServerSocketImpl> socket;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::optional<representations::PlaySide::PLAY_SIDE> announced;
    std::optional<tesmera_lib::math::Vector3<double>> latestHead;
    std::optional<std::string> ended;
    std::thread worker;
};

} // namespace motion_lab

#endif
