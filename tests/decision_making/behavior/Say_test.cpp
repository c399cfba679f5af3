/*
 * Tests Say, which builds the text a player sends to its teammates. Each test runs behave on a
 * BehaviorScene at chosen times and decodes the result with HearData, as a teammate would. Turns
 * come from the static cycleOf and isTurnOf. Out of turn, getSayMessage is null while
 * getStringMessage keeps the last text. The goalkeeper (uniform 1) sends a longer text carrying
 * four opponents, and the world model's getOpponentToTalk counter moves on only when it speaks.
 * The last test feeds random, huge and non-finite values to check that every text stays within the
 * server's limits and still decodes.
 */
#include "decision_making/behavior/Say.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "representations/HearData.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;

// s: the first cycle of player n's turn.
double turnOf(int player) {
    // Cycles last 0.02 s and player n starts at cycle 2n - 2, so player 1 speaks at 0 s and player
    // 7 at 0.24 s.
    return (2 * player - 2) * 0.02;
}

// What a teammate makes of the text.
representations::HearData hear(const std::string &text) {
    representations::HearData heard("Tesmera", 1.0, false, 0.5, text);
    // A failed decode marks the calling test as failed, but the object is still returned, so later
    // checks on it also report.
    EXPECT_TRUE(heard.decode("Tesmera")) << text;
    return heard;
}

TEST(SayTest, PlayersSpeakInTurnOnceEvery22Cycles) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double time;
        int speaker; // 0: nobody
    } cases[] = {
        {0.0, 1},    {0.02, 0}, {0.04, 2},   {0.40, 11},  {0.42, 0},  {0.44, 1},
        {0.88, 1},   {0.86, 0}, {300.0, 10}, {300.08, 1}, {-0.44, 0}, {nan, 0},
    };
    for (const auto &c : cases) {
        const long long cycle = Say::cycleOf(c.time);
        // Players 0 and 12 lie outside 1 to 11 and must never have a turn.
        for (int player = 0; player <= 12; ++player) {
            EXPECT_EQ(Say::isTurnOf(player, cycle), c.speaker != 0 && player == c.speaker) << "t " << c.time << ", player " << player;
        }
    }
}

TEST(SayTest, NormalMessageRoundTrips) {
    BehaviorScene scene(7);
    // A y of 16.3 lies past what the text can hold and decodes as 15.9. The ball x of -3.47 comes
    // back as -3.5, a step of 0.1.
    scene.self(-0.5, 16.3, 0.4).ball(-3.47, 2.0).time(turnOf(7));
    // A valid vector holds eleven slots, each of 0 to 10 exactly once.
    const std::vector<int> slots = {0, 3, 2, 1, 4, 5, 6, 7, 8, 10, 9};
    scene.world().updateMyRoleAssignmentVector(slots);
    Say say;
    say.behave(scene.models());
    ASSERT_NE(say.getSayMessage(), nullptr);
    // A player's ordinary text is 17 characters, against 19 for the goalkeeper's text with
    // opponents.
    EXPECT_EQ(say.getSayMessage()->size(), 17u);
    EXPECT_EQ(say.getStringMessage(), *say.getSayMessage());

    const representations::HearData heard = hear(*say.getSayMessage());
    EXPECT_EQ(heard.getUniformNumber(), 7);
    EXPECT_EQ(heard.getHeardAgentXPosition(), -0.5);
    EXPECT_EQ(heard.getHeardAgentYPosition(), 15.9) << "saturated, not wrapped";
    EXPECT_FALSE(heard.isFallen());
    EXPECT_EQ(heard.getHeardBallXPosition(), -3.5);
    EXPECT_EQ(heard.getHeardBallYPosition(), 2.0);
    EXPECT_EQ(heard.getRoleAssigment(), slots);
    EXPECT_EQ(heard.getPlayerClosestToBall(), 7) << "alone, the player is closest";

    // Out of turn the message is empty; the last text stays.
    scene.time(turnOf(7) + 0.02);
    // One cycle later the cycle is odd, so it is nobody's turn.
    say.behave(scene.models());
    EXPECT_EQ(say.getSayMessage(), nullptr);
    EXPECT_EQ(say.getStringMessage(), heard.getMessage());
}

TEST(SayTest, ARoleVectorThatIsNotElevenSlotsIsNotSentAndShiftsNothing) {
    // Each vector is invalid in one way: empty, too short, a negative slot, slot 32, slot 11, or
    // twelve slots.
    const std::vector<std::vector<int>> vectors = {
        {},
        {0, 1, 2},
        {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0},
    };
    BehaviorScene scene(4);
    scene.self(-2.0, 1.5, 0.0).ball(0.0, 0.0).time(turnOf(4));
    for (const auto &slots : vectors) {
        scene.world().updateMyRoleAssignmentVector(slots);
        Say say;
        say.behave(scene.models());
        ASSERT_NE(say.getSayMessage(), nullptr);
        const representations::HearData heard = hear(*say.getSayMessage());
        EXPECT_TRUE(heard.getRoleAssigment().empty()) << slots.size();
        // The player stands alone, so it votes for itself. Decoding that vote correctly shows that
        // leaving out the slots moved no later field.
        EXPECT_EQ(heard.getPlayerClosestToBall(), 4) << "the field after the slots is where it belongs";
        EXPECT_EQ(heard.getHeardBallXPosition(), 0.0);
    }
}

TEST(SayTest, TheVoteGoesToTheNearestPlayerStandingUp) {
    const struct {
        const char *label;
        bool fourFallen;
        double selfX;
        int vote;
    } cases[] = {
        {"self nearest", false, 0.2, 7},
        {"teammate 4 nearest", false, 3.0, 4},
        {"teammate 4 lies: the next one", true, 3.0, 5},
    };
    for (const auto &c : cases) {
        BehaviorScene scene(7);
        // Off the goals' corridor: no position term for anybody.
        scene.ball(0.0, 3.0).self(c.selfX, 3.0, 0.0).time(turnOf(7));
        representations::OtherPlayer four;
        four.setId(4);
        // The ball is at (0, 3); teammate 4 stands 0.3 m from it and teammate 5 1.0 m from it. The
        // self is 0.2 m away in the first case and 3 m away in the others.
        four.setPosition(tesmera_lib::math::Pose2D(0.0, 0.3, 3.0));
        four.setIsFallen(c.fourFallen);
        scene.world().stagePlayer(four, true);
        scene.teammate(5, 1.0, 3.0);
        Say say;
        say.behave(scene.models());
        ASSERT_NE(say.getSayMessage(), nullptr) << c.label;
        EXPECT_EQ(hear(*say.getSayMessage()).getPlayerClosestToBall(), c.vote) << c.label;
    }
}

TEST(SayTest, TheGoalkeeperTellsFourOpponentsAtATimeInTurn) {
    BehaviorScene scene(1);
    scene.self(-14.2, 0.3, 0.0).ball(2.0, 1.0);
    for (int id = 1; id <= 11; ++id) {
        // Opponent id stands at (0.5 id, 1 - 0.3 id), so each decoded position shows which
        // opponent it is.
        scene.opponent(id, 0.5 * id, 1.0 - 0.3 * id);
    }
    Say say;
    // Four per turn in id order, wrapping from 11 back to 1.
    const std::vector<std::vector<int>> rounds = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 1}, {2, 3, 4, 5}};
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        // 0.44 s per round is 22 cycles, so every round falls on player 1's turn.
        scene.time(0.44 * static_cast<double>(round));
        say.behave(scene.models());
        ASSERT_NE(say.getSayMessage(), nullptr);
        ASSERT_EQ(say.getSayMessage()->size(), 19u);
        const representations::HearData heard = hear(*say.getSayMessage());
        EXPECT_EQ(heard.getUniformNumber(), 1);
        EXPECT_EQ(heard.getHeardAgentXPosition(), -14.2);
        EXPECT_EQ(heard.getHeardAgentYPosition(), 0.3);
        const std::vector<representations::OtherPlayer> opponents = heard.getOpponentPositions();
        ASSERT_EQ(opponents.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const int id = rounds[round][k];
            EXPECT_EQ(opponents[k].getId(), id) << "round " << round;
            EXPECT_NEAR(opponents[k].getPosition().translationX, 0.5 * id, 1e-9);
            EXPECT_NEAR(opponents[k].getPosition().translationY, 1.0 - 0.3 * id, 1e-9);
        }
        // Not its turn: nothing said, the next opponent to tell stays.
        const int next = scene.world().getOpponentToTalk();
        scene.time(0.44 * static_cast<double>(round) + 0.02);
        say.behave(scene.models());
        EXPECT_EQ(say.getSayMessage(), nullptr);
        EXPECT_EQ(scene.world().getOpponentToTalk(), next);
    }
}

TEST(SayTest, TheGoalkeeperMissingAnOpponentSendsTheNormalMessage) {
    BehaviorScene scene(1);
    scene.self(-14.0, 0.0, 0.0).ball(2.0, 1.0).time(0.0);
    // Only ten opponents are known, so the goalkeeper cannot fill a group of four, falls back to
    // the 17-character text, and leaves the counter at 1.
    for (int id = 1; id <= 10; ++id) {
        scene.opponent(id, id, 1.0);
    }
    Say say;
    say.behave(scene.models());
    ASSERT_NE(say.getSayMessage(), nullptr);
    EXPECT_EQ(say.getSayMessage()->size(), 17u);
    const representations::HearData heard = hear(*say.getSayMessage());
    EXPECT_EQ(heard.getUniformNumber(), 1);
    EXPECT_EQ(heard.getHeardBallXPosition(), 2.0);
    EXPECT_TRUE(heard.getOpponentPositions().empty());
    EXPECT_EQ(scene.world().getOpponentToTalk(), 1);
}

// Whatever the models hold, the text is one the server passes on (at most 20
// printable characters, no blank, no parenthesis) and one a teammate takes.
TEST(SayTest, EveryTextObeysTheServersRulesAndIsTaken) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fixed seed makes every run draw the same values.
    std::mt19937 random(5489);
    std::uniform_real_distribution<double> anywhere(-40.0, 40.0);
    const auto coordinate = [&]() {
        const double specials[] = {nan, inf, -inf, 1.0e300, -1.0e300, -0.04, 0.0};
        // One draw in four is a special value, non-finite, huge or near zero; the rest are spread
        // over ±40 m.
        return random() % 4 == 0 ? specials[random() % 7] : anywhere(random);
    };
    for (int player : {1, 7, 11}) {
        BehaviorScene scene(player);
        if (player == 1) {
            for (int id = 1; id <= 11; ++id) {
                scene.opponent(id, anywhere(random), anywhere(random));
            }
        }
        Say say;
        for (int trial = 0; trial < 300; ++trial) {
            // The ball's x is scaled far past any field coordinate.
            scene.self(coordinate(), coordinate(), 0.0).ball(anywhere(random) * 1.0e6, anywhere(random));
            // Vectors of 0 to 13 slots with values from -40 to 39, so nearly all are invalid.
            std::vector<int> slots(random() % 14);
            for (int &slot : slots) {
                slot = static_cast<int>(random() % 80) - 40;
            }
            scene.world().updateMyRoleAssignmentVector(slots);
            // Each trial advances 22 cycles and lands on the player's turn again.
            scene.time(turnOf(player) + 0.44 * trial);
            say.behave(scene.models());
            ASSERT_NE(say.getSayMessage(), nullptr);
            const std::string text = *say.getSayMessage();
            EXPECT_LE(text.size(), 20u) << text;
            for (char c : text) {
                EXPECT_TRUE(c > ' ' && c < 127 && c != '(' && c != ')') << text;
            }
            // The uniform number must survive whatever the other fields became.
            EXPECT_EQ(hear(text).getUniformNumber(), player) << text;
        }
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
