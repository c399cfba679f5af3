/*
 * Checks ClosestToBallVotes, a table of each teammate's latest heard opinion of who is closest to
 * the ball. record takes a HearData message and our team's name, voteOf reads one sender's vote,
 * and winner(now, maximum age) counts the votes that are still fresh. winner returns the most
 * named uniform number, or 0 when no vote counts.
 */
#include "modeling/ClosestToBallVotes.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "representations/HearData.h"

namespace {

using modeling::ClosestToBallVotes;
using representations::HearData;

// Builds a message from player sender that names closest, heard at time; only the team, time,
// sender and named player vary between tests.
HearData vote(int sender, int closest, double time, const std::string &team = "Tesmera") {
    HearData message(team, time, false, 30.0, "AAAAAAAAAAAAAAAAA");
    message.setUniformNumber(sender);
    message.setPlayerClosestToBall(closest);
    return message;
}

// Entry n - 1: the vote of player n (0: none), all heard at t = 0.
ClosestToBallVotes tableOf(const std::array<int, 11> &votes) {
    ClosestToBallVotes table;
    // The loop starts at 2, so entry 0, the goalkeeper's, is never recorded.
    for (int n = 2; n <= 11; ++n) {
        table.record(vote(n, votes[static_cast<std::size_t>(n - 1)], 0.0), "Tesmera");
    }
    return table;
}

TEST(ClosestToBallVotesTest, TheMostNamedPlayerWinsAndTiesGoToTheSmallerNumber) {
    struct Case {
        const char *label;
        std::array<int, 11> votes;
        int winner;
    };
    // In "a tie", players 2 and 3 name 5 and players 4 and 5 name 3; each gets two votes, so the
    // smaller number, 3, wins.
    const Case cases[] = {
        {"no votes", {}, 0},
        {"a tie", {0, 5, 5, 3, 3, 0, 0, 0, 0, 0, 0}, 3},
        {"a majority", {0, 2, 7, 7, 2, 7, 0, 0, 0, 0, 0}, 7},
        {"a single vote", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}, 11},
        {"numbers outside 1 ... 11 do not count", {0, 12, 12, -1, 0, 0, 0, 0, 0, 0, 4}, 4},
        {"nothing but numbers outside", {0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(tableOf(c.votes).winner(0.0, 2.0), c.winner) << c.label;
    }
}

TEST(ClosestToBallVotesTest, OnlyOurFieldPlayersVote) {
    ClosestToBallVotes table;
    table.record(vote(1, 4, 0.0), "Tesmera");  // the goalkeeper's messages carry none
    table.record(vote(12, 4, 0.0), "Tesmera"); // no such player
    table.record(vote(0, 4, 0.0), "Tesmera");  // an undecoded message
    table.record(vote(5, 4, 0.0, "Other"), "Tesmera");
    EXPECT_EQ(table.winner(0.0, 2.0), 0);
    EXPECT_EQ(table.voteOf(1), 0);
    EXPECT_EQ(table.voteOf(5), 0);

    table.record(vote(5, 4, 0.0), "Tesmera");
    EXPECT_EQ(table.voteOf(5), 4);
    table.record(vote(5, 9, 0.5), "Tesmera");
    EXPECT_EQ(table.voteOf(5), 9) << "a new message replaces the sender's vote";
    EXPECT_EQ(table.winner(0.5, 2.0), 9);
}

// A vote is as old as its message, however often the perception hands the
// same message on.
TEST(ClosestToBallVotesTest, AVoteExpiresWithItsMessage) {
    // With a maximum age of 2 s, a vote counts while now minus its time is at most 2. At 12.6,
    // player 2's vote from 10.5 is 2.1 s old and drops out, leaving 6 with two votes. At 13.1 both
    // votes from 11.0 expire, and at 14.6 player 3's vote from 12.5 expires too.
    ClosestToBallVotes table;
    table.record(vote(2, 3, 10.5), "Tesmera");
    table.record(vote(4, 6, 11.0), "Tesmera");
    table.record(vote(5, 6, 11.0), "Tesmera");
    table.record(vote(3, 3, 12.5), "Tesmera");
    EXPECT_EQ(table.winner(12.5, 2.0), 3) << "a tie, player 2's vote 2 s old and still fresh";
    EXPECT_EQ(table.winner(12.6, 2.0), 6) << "player 2's vote has expired";
    EXPECT_EQ(table.winner(13.0, 2.0), 6);
    EXPECT_EQ(table.winner(13.1, 2.0), 3) << "only player 3's vote is left";
    EXPECT_EQ(table.winner(14.6, 2.0), 0) << "every vote has expired";
}

} // namespace
