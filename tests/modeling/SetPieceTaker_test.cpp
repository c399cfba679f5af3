/*
 * Tests which of our players is held off the ball after a set piece. It is held off when it took
 * one of our kicking set pieces, until someone else moves the ball, until another play mode begins
 * or until its patience runs out. Only moves seen between two sightings, made while the observer
 * has stood for a while, count as someone else's touch.
 */
#include "modeling/SetPieceTaker.h"

#include <gtest/gtest.h>

#include "representations/PlayMode.h"

namespace {

using modeling::SetPieceTaker;
using representations::RelativePlayMode;
using Point = tesmera_lib::math::Vector2<double>;

// For each mode the taker, number 9, is named only if play moves from one of our kicking set
// pieces to play on. Number 0 is never held off.
TEST(SetPieceTaker, OnlyOurKickingSetPiecesNameATaker) {
    struct Case {
        int before;
        int taker;
    };
    const Case cases[] = {
        {RelativePlayMode::OWN_KICK_OFF, 9},          {RelativePlayMode::OWN_KICK_IN, 9},
        {RelativePlayMode::OWN_CORNER_KICK, 9},       {RelativePlayMode::OWN_GOAL_KICK, 9},
        {RelativePlayMode::OWN_FREE_KICK, 9},         {RelativePlayMode::OWN_DIRECT_FREE_KICK, 9},
        {RelativePlayMode::OPPONENT_KICK_OFF, 0},     {RelativePlayMode::OPPONENT_FREE_KICK, 0},
        {RelativePlayMode::BEFORE_KICK_OFF, 0},       {RelativePlayMode::OWN_GOAL, 0},
        {RelativePlayMode::PLAY_ON, 0},
    };
    for (const Case &c : cases) {
        SetPieceTaker taker;
        // The first call sets the mode; the second switches to play on with the ball moved 0.2 m.
        taker.update(c.before, c.before, 10.0, 9, {0.0, 0.0}, 0.0, {0.0, 0.0});
        taker.update(c.before, RelativePlayMode::PLAY_ON, 10.02, 9, {0.2, 0.0}, 0.0, {0.0, 0.0});
        EXPECT_EQ(taker.getHeldOff(), c.taker) << "play mode " << c.before;
        EXPECT_EQ(taker.isHeldOff(9), c.taker == 9) << "play mode " << c.before;
        EXPECT_FALSE(taker.isHeldOff(0)) << "play mode " << c.before;
    }
}

TEST(SetPieceTaker, TheHoldEndsWhenSomebodyElsePlaysTheBallOrAnotherPlayModeBegins) {
    const Point taker{-2.0, 0.0};
    SetPieceTaker hold;
    // The ball moving from 0.2 to 3.0 and then 3.5 keeps the hold. The estimate at 16.0, (3.8,
    // 0.1), ends it.
    hold.update(RelativePlayMode::OWN_KICK_IN, RelativePlayMode::PLAY_ON, 10.0, 4, {0.2, 0.0}, 0.0, taker);
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 14.0, 4, {3.0, 0.0}, 0.0, taker);
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 15.0, 4, {3.5, 0.0}, 0.0, taker);
    EXPECT_TRUE(hold.isHeldOff(4)) << "0.5 m is within the estimate's noise";
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 16.0, 4, {3.8, 0.1}, 0.0, taker);
    EXPECT_FALSE(hold.isHeldOff(4));

    // A fresh own kick-in starts a new hold on player 4.
    hold.update(RelativePlayMode::OWN_KICK_IN, RelativePlayMode::PLAY_ON, 20.0, 4, {0.2, 0.0}, 0.0, taker);
    ASSERT_TRUE(hold.isHeldOff(4));
    // A change to another set piece clears the hold, so no player is held off.
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::OPPONENT_KICK_IN, 21.0, 4, {0.2, 0.0}, 0.0, taker);
    EXPECT_EQ(hold.getHeldOff(), 0);
}

// The taker of a far kick lies on the ground and sees no ball: its estimate
// is a prediction of the roll until it is up and sees the ball where it
// stopped. That jump is nobody's touch; a move between two sightings is.
TEST(SetPieceTaker, OnlySightingsOfTheBallCountAsItsMoves) {
    // From the kick-off at 0.0, the cycles with a non-zero sixth argument carry estimates that the
    // comment above treats as unseen.
    const Point taker{-0.3, 0.0};
    SetPieceTaker hold;
    hold.update(RelativePlayMode::OWN_KICK_OFF, RelativePlayMode::PLAY_ON, 0.0, 10, {0.1, 0.0}, 0.0, taker);
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 4.0, 10, {3.0, 0.0}, 3.9, taker);
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 5.0, 10, {4.0, 0.5}, 4.9, taker);
    // The ball turns up 3 m further away, at (7, 1); this jump is not counted as a touch and the
    // hold stands.
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 6.0, 10, {7.0, 1.0}, 0.0, taker);
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 7.0, 10, {7.1, 1.0}, 0.1, taker);
    EXPECT_TRUE(hold.isHeldOff(10));
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 9.0, 10, {8.5, 1.0}, 3.0, taker);
    EXPECT_TRUE(hold.isHeldOff(10)) << "an estimate nobody has seen";
    // From (7.1, 1) to (8, 1) is 0.9 m, between two sightings, so the hold ends.
    hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, 10.0, 10, {8.0, 1.0}, 0.0, taker);
    EXPECT_FALSE(hold.isHeldOff(10));
}

// A taker that fell after its kick places the ball by a self-localisation
// that is off for a while after the get-up: the ball seems to jump. Only
// once it has stood SETTLE_TIME does a move count.
TEST(SetPieceTaker, AnObserverThatGotUpLatelyCountsNoMoves) {
    const Point taker{-0.3, 0.0};
    // Each call is play on for player 10, with the observer's upright flag as the last argument.
    const auto on = [&](SetPieceTaker &hold, double time, Point ball, bool upright) {
        hold.update(RelativePlayMode::PLAY_ON, RelativePlayMode::PLAY_ON, time, 10, ball, 0.0, taker, upright);
    };
    SetPieceTaker hold;
    hold.update(RelativePlayMode::OWN_KICK_OFF, RelativePlayMode::PLAY_ON, 0.0, 10, {0.1, 0.0}, 0.0, taker, true);
    on(hold, 1.0, {3.0, 0.0}, false);
    on(hold, 4.0, {7.0, 1.0}, false);
    // The observer stands up at 5.0. The jumps at 6.0 and 7.5 fall within 2.5 s of that and are
    // not counted.
    on(hold, 5.0, {7.0, 1.0}, true);
    on(hold, 6.0, {8.2, 2.0}, true);
    on(hold, 7.5, {7.1, 1.0}, true);
    EXPECT_TRUE(hold.isHeldOff(10)) << "jumps within the settling time";
    on(hold, 8.5, {7.0, 1.0}, true);
    on(hold, 9.0, {7.0, 1.0}, true);
    EXPECT_TRUE(hold.isHeldOff(10));
    // The move at 10.0, 5 s after getting up, counts and ends the hold.
    on(hold, 10.0, {8.0, 1.0}, true);
    EXPECT_FALSE(hold.isHeldOff(10)) << "a move seen standing";
}

} // namespace
