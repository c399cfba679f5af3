#ifndef MODELING_CLOSESTTOBALLVOTES_H
#define MODELING_CLOSESTTOBALLVOTES_H

#include <array>
#include <string>

namespace representations {
class HearData;
}

namespace modeling {

// The last closest-to-ball vote heard from each teammate: every field
// player's message names the player it ranks closest to the ball (the
// goalkeeper's messages carry no vote). A vote counts only while its message
// is fresh, so a teammate that falls silent stops steering the team.
class ClosestToBallVotes {
public:
    static constexpr int TEAM_SIZE = 11;

    // Keeps the vote of a message of our team from player 2 ... 11, replacing
    // that player's previous one; other messages are ignored. Hearing the same
    // message again changes nothing: the vote keeps the message's own time.
    void record(const representations::HearData &message, const std::string &ourTeamName);

    // The player named by most fresh votes, the smaller number on a tie; 0
    // when no vote is fresh. A vote is fresh while now minus its message's
    // time is at most maxAge (s); votes outside 1 ... 11 never count.
    int winner(double now, double maxAge) const;

    // The vote last heard from player `number` (0: none yet, or no such player).
    int voteOf(int number) const;

private:
    struct Vote {
        int number = 0;
        double time = 0.0;
    };
    std::array<Vote, TEAM_SIZE> votes{};
};

} // namespace modeling

#endif
