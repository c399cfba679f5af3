/*
 * Tests how GameState turns the server's play mode text into a PlayMode number, writes it back as
 * text, and converts it to a RelativePlayMode seen from the team's own PlaySide. The text tests
 * fix the exact spelling and order the parser expects. The table test covers every mode from each
 * side plus out-of-range values. A last test chains the constructor and the conversion the way the
 * world model does, and PlaySide::opposite is checked for both sides and for values that name
 * none.
 */
#include "representations/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using representations::GameState;
using representations::PlayMode;
using representations::PlaySide;
using representations::RelativePlayMode;

namespace {

TEST(GameStateTest, DefaultIsBeforeKickOffAtTimeZero) {
    GameState state;
    EXPECT_EQ(state.getGameTime(), 0.0);
    EXPECT_EQ(state.getScoreLeft(), 0);
    EXPECT_EQ(state.getScoreRight(), 0);
    EXPECT_EQ(state.getPlayMode(), PlayMode::BEFORE_KICK_OFF);
}

TEST(GameStateTest, ConstructorKeepsValuesAndConvertsPlayMode) {
    // The play mode argument passes through the same text parsing as playModeFromText, so the
    // leading blank and trailing newline are trimmed and the mode becomes GOAL_RIGHT.
    GameState state(123.4, 2, 1, " Goal_Right\n");
    EXPECT_EQ(state.getGameTime(), 123.4);
    EXPECT_EQ(state.getScoreLeft(), 2);
    EXPECT_EQ(state.getScoreRight(), 1);
    EXPECT_EQ(state.getPlayMode(), PlayMode::GOAL_RIGHT);
}

TEST(GameStateTest, ServerTextsMapToTheirNumbersAndBack) {
    // The vector's position is the PlayMode number: index 0 is BeforeKickOff and 18 is
    // direct_free_kick_right, so a reordered or missing entry shifts every later expectation. The
    // mixed spellings, CamelCase for some modes and snake_case for others, are matched exactly as
    // written.
    const std::vector<std::string> texts = {
        "BeforeKickOff",   "KickOff_Left",          "KickOff_Right",         "PlayOn",
        "KickIn_Left",     "KickIn_Right",          "corner_kick_left",      "corner_kick_right",
        "goal_kick_left",  "goal_kick_right",       "offside_left",          "offside_right",
        "GameOver",        "Goal_Left",             "Goal_Right",            "free_kick_left",
        "free_kick_right", "direct_free_kick_left", "direct_free_kick_right",
    };
    for (int mode = 0; mode < static_cast<int>(texts.size()); ++mode) {
        EXPECT_EQ(GameState::playModeFromText(texts[mode]), mode) << texts[mode];
        EXPECT_EQ(GameState::playModeToText(mode), texts[mode]);
    }
    // Numbers with no text turn into an empty string rather than failing: NONE, as well as -1
    // below the range and 20 above it.
    EXPECT_EQ(GameState::playModeToText(PlayMode::NONE), "");
    EXPECT_EQ(GameState::playModeToText(-1), "");
    EXPECT_EQ(GameState::playModeToText(20), "");
}

TEST(GameStateTest, PlayModeTextIsTrimmedButCaseSensitive) {
    struct Case {
        std::string text;
        int expected;
    };
    // Trimming strips whitespace at both ends only; the inner blank of "Play On" is kept and so
    // fails, and text made only of blanks trims to empty and gives NONE.
    const std::vector<Case> cases = {
        {"  PlayOn \t", PlayMode::PLAY_ON},
        {"playon", PlayMode::NONE},
        {"PLAYON", PlayMode::NONE},
        {"Play On", PlayMode::NONE},
        // A prefix of a longer name must not match the shorter one.
        {"free_kick_right", PlayMode::FREE_KICK_RIGHT},
        {"direct_free_kick_right", PlayMode::DIRECT_FREE_KICK_RIGHT},
        {"free_kick", PlayMode::NONE},
        {"", PlayMode::NONE},
        {"   ", PlayMode::NONE},
        {"unknown_mode", PlayMode::NONE},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GameState::playModeFromText(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(GameStateTest, RelativePlayModeFollowsOwnSide) {
    struct Case {
        int absolute;
        int left;
        int right;
        int unknown;
    };
    using R = RelativePlayMode;
    // Each row is one absolute mode and its expected relative mode for a LEFT, a RIGHT and an
    // UNKNOWN own side. A _LEFT event is OWN_ for LEFT and OPPONENT_ for RIGHT, modes with no side
    // map to the same value in all three columns, and the UNKNOWN column equals the LEFT one in
    // every row.
    const std::vector<Case> cases = {
        {PlayMode::BEFORE_KICK_OFF, R::BEFORE_KICK_OFF, R::BEFORE_KICK_OFF, R::BEFORE_KICK_OFF},
        {PlayMode::KICK_OFF_LEFT, R::OWN_KICK_OFF, R::OPPONENT_KICK_OFF, R::OWN_KICK_OFF},
        {PlayMode::KICK_OFF_RIGHT, R::OPPONENT_KICK_OFF, R::OWN_KICK_OFF, R::OPPONENT_KICK_OFF},
        {PlayMode::PLAY_ON, R::PLAY_ON, R::PLAY_ON, R::PLAY_ON},
        {PlayMode::KICK_IN_LEFT, R::OWN_KICK_IN, R::OPPONENT_KICK_IN, R::OWN_KICK_IN},
        {PlayMode::KICK_IN_RIGHT, R::OPPONENT_KICK_IN, R::OWN_KICK_IN, R::OPPONENT_KICK_IN},
        {PlayMode::CORNER_KICK_LEFT, R::OWN_CORNER_KICK, R::OPPONENT_CORNER_KICK, R::OWN_CORNER_KICK},
        {PlayMode::CORNER_KICK_RIGHT, R::OPPONENT_CORNER_KICK, R::OWN_CORNER_KICK, R::OPPONENT_CORNER_KICK},
        {PlayMode::GOAL_KICK_LEFT, R::OWN_GOAL_KICK, R::OPPONENT_GOAL_KICK, R::OWN_GOAL_KICK},
        {PlayMode::GOAL_KICK_RIGHT, R::OPPONENT_GOAL_KICK, R::OWN_GOAL_KICK, R::OPPONENT_GOAL_KICK},
        {PlayMode::OFFSIDE_LEFT, R::OWN_OFFSIDE, R::OPPONENT_OFFSIDE, R::OWN_OFFSIDE},
        {PlayMode::OFFSIDE_RIGHT, R::OPPONENT_OFFSIDE, R::OWN_OFFSIDE, R::OPPONENT_OFFSIDE},
        {PlayMode::GAME_OVER, R::GAME_OVER, R::GAME_OVER, R::GAME_OVER},
        {PlayMode::GOAL_LEFT, R::OWN_GOAL, R::OPPONENT_GOAL, R::OWN_GOAL},
        {PlayMode::GOAL_RIGHT, R::OPPONENT_GOAL, R::OWN_GOAL, R::OPPONENT_GOAL},
        {PlayMode::FREE_KICK_LEFT, R::OWN_FREE_KICK, R::OPPONENT_FREE_KICK, R::OWN_FREE_KICK},
        {PlayMode::FREE_KICK_RIGHT, R::OPPONENT_FREE_KICK, R::OWN_FREE_KICK, R::OPPONENT_FREE_KICK},
        {PlayMode::DIRECT_FREE_KICK_LEFT, R::OWN_DIRECT_FREE_KICK, R::OPPONENT_DIRECT_FREE_KICK,
         R::OWN_DIRECT_FREE_KICK},
        {PlayMode::DIRECT_FREE_KICK_RIGHT, R::OPPONENT_DIRECT_FREE_KICK, R::OWN_DIRECT_FREE_KICK,
         R::OPPONENT_DIRECT_FREE_KICK},
        {PlayMode::NONE, R::NONE, R::NONE, R::NONE},
        {-1, R::NONE, R::NONE, R::NONE},
        {20, R::NONE, R::NONE, R::NONE},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GameState::toRelativePlayMode(c.absolute, PlaySide::LEFT), c.left) << c.absolute;
        EXPECT_EQ(GameState::toRelativePlayMode(c.absolute, PlaySide::RIGHT), c.right) << c.absolute;
        EXPECT_EQ(GameState::toRelativePlayMode(c.absolute, PlaySide::UNKNOWN), c.unknown) << c.absolute;
    }
}

TEST(GameStateTest, ServerTextSeenFromEachSide) {
    // The way the world model uses it: server text, then the own side.
    EXPECT_EQ(GameState::toRelativePlayMode(GameState(0, 0, 0, "KickOff_Right").getPlayMode(), PlaySide::RIGHT),
              RelativePlayMode::OWN_KICK_OFF);
    // An event named for the left team counts as the opponent's for a team on the right.
    EXPECT_EQ(GameState::toRelativePlayMode(GameState(0, 0, 0, "Goal_Left").getPlayMode(), PlaySide::RIGHT),
              RelativePlayMode::OPPONENT_GOAL);
    // Until the side is named the team counts as playing on the left, as the
    // field's landmarks do.
    EXPECT_EQ(GameState::toRelativePlayMode(GameState(0, 0, 0, "KickOff_Left").getPlayMode(), PlaySide::UNKNOWN),
              RelativePlayMode::OWN_KICK_OFF);
}

// opposite swaps LEFT and RIGHT and gives UNKNOWN both for UNKNOWN and for a value outside the
// enum such as -1.
TEST(PlaySideTest, OppositeSide) {
    EXPECT_EQ(PlaySide::opposite(PlaySide::LEFT), PlaySide::RIGHT);
    EXPECT_EQ(PlaySide::opposite(PlaySide::RIGHT), PlaySide::LEFT);
    EXPECT_EQ(PlaySide::opposite(PlaySide::UNKNOWN), PlaySide::UNKNOWN);
    EXPECT_EQ(PlaySide::opposite(static_cast<PlaySide::PLAY_SIDE>(-1)), PlaySide::UNKNOWN);
}

} // namespace
