/*
 * Stores one vote per teammate slot, indexed by uniform number minus one, and counts the fresh
 * ones on demand.
 */
#include "modeling/ClosestToBallVotes.h"

#include "representations/HearData.h"

namespace modeling {

void ClosestToBallVotes::record(const representations::HearData &message, const std::string &ourTeamName) {
    const int sender = message.getUniformNumber();
    // Refusing sender 1 leaves slot 0 at its default vote 0, which winner never counts.
    if (sender < 2 || sender > TEAM_SIZE || message.getTeam() != ourTeamName) {
        return;
    }
    votes[static_cast<std::size_t>(sender - 1)] = Vote{message.getPlayerClosestToBall(), message.getTime()};
}

int ClosestToBallVotes::winner(double now, double maxAge) const {
    std::array<int, TEAM_SIZE + 1> count{};
    for (const Vote &vote : votes) {
        if (vote.number >= 1 && vote.number <= TEAM_SIZE && now - vote.time <= maxAge) {
            ++count[static_cast<std::size_t>(vote.number)];
        }
    }
    int best = 0;
    for (int n = 1; n <= TEAM_SIZE; ++n) {
        // Strictly greater keeps the smaller number on a tie; count[0] stays 0, so no player wins
        // without a fresh vote.
        if (count[static_cast<std::size_t>(n)] > count[static_cast<std::size_t>(best)]) {
            best = n;
        }
    }
    return best;
}

int ClosestToBallVotes::voteOf(int number) const {
    return number >= 1 && number <= TEAM_SIZE ? votes[static_cast<std::size_t>(number - 1)].number : 0;
}

} // namespace modeling
