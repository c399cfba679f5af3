#ifndef MOTION_LAB_SIDECLAIM_H
#define MOTION_LAB_SIDECLAIM_H

#include <optional>
#include <string>

#include "representations/PlaySide.h"

namespace motion_lab {

// The server gives the left side to the first team whose robot says hello
// (init) and the right side to the second, and keeps each team name on its
// side for as long as it runs, robots or none; no trainer command changes
// that. So for our team to play right, a stand-in robot of another team
// connects first, stays until the server has put it on the left, and
// leaves. Works on a fresh server only; on one that already knows our team,
// our side stays what it was.
class SideClaim {
public:
    // Connects the stand-in to the agent port and returns the side the
    // server gave it (left on a fresh server). It answers every message
    // with "(syn)" so that a server in sync mode does not wait for it, and
    // hangs up once it knows. Throws std::runtime_error when the port does
    // not answer or no side comes within MAX_MESSAGES messages.
    static representations::PlaySide::PLAY_SIDE claimLeft(const std::string &host, int port,
                                                          const std::string &ourTeamName);

    // A team name the stand-in can take: never ours.
    static std::string standInTeamName(const std::string &ourTeamName);

    // The side a game-state expression in the message names, if any (the
    // server names it once, in the first message after init).
    static std::optional<representations::PlaySide::PLAY_SIDE> announcedSide(const std::string &message);

    static constexpr int MAX_MESSAGES = 100;
};

} // namespace motion_lab

#endif
