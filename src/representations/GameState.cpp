/*
 * Holds a game-state snapshot of time, scores and play mode, and converts play modes between
 * server text and numbers through one table indexed by PlayMode. Text lookup trims whitespace,
 * then matches exactly and case-sensitively; unknown or blank text becomes PlayMode::NONE.
 * toRelativePlayMode rewrites a sided mode for the team's side. It relies on each LEFT mode being
 * numbered one below its RIGHT partner.
 */
#include "representations/GameState.h"

#include <cstddef>

namespace representations {

namespace {

// Indexed by PlayMode::PLAY_MODE, up to DIRECT_FREE_KICK_RIGHT.
const char *const PLAY_MODE_TEXTS[] = {
    "BeforeKickOff",    "KickOff_Left",         "KickOff_Right",         "PlayOn",
    "KickIn_Left",      "KickIn_Right",         "corner_kick_left",      "corner_kick_right",
    "goal_kick_left",   "goal_kick_right",      "offside_left",          "offside_right",
    "GameOver",         "Goal_Left",            "Goal_Right",            "free_kick_left",
    "free_kick_right",  "direct_free_kick_left", "direct_free_kick_right",
};

// Counts the table entries; the assertion below ties this count to PlayMode::NONE, so adding a
// mode without its text fails to compile.
const int NUMBER_OF_NAMED_PLAY_MODES = static_cast<int>(sizeof(PLAY_MODE_TEXTS) / sizeof(PLAY_MODE_TEXTS[0]));

static_assert(sizeof(PLAY_MODE_TEXTS) / sizeof(PLAY_MODE_TEXTS[0]) == PlayMode::NONE,
              "one server text per play mode before NONE");

// The characters std::isspace accepts in the C locale.
const char *const WHITE_SPACE = " \t\n\v\f\r";

} // namespace

GameState::GameState() : gameTime(0.0), scoreLeft(0), scoreRight(0), playMode(PlayMode::BEFORE_KICK_OFF) {}

// The text is converted once here; an unrecognised play mode is stored as PlayMode::NONE.
GameState::GameState(double gameTime, int scoreLeft, int scoreRight, const std::string &playMode)
    : gameTime(gameTime), scoreLeft(scoreLeft), scoreRight(scoreRight), playMode(playModeFromText(playMode)) {}

double GameState::getGameTime() const {
    return gameTime;
}

int GameState::getScoreLeft() const {
    return scoreLeft;
}

int GameState::getScoreRight() const {
    return scoreRight;
}

int GameState::getPlayMode() const {
    return playMode;
}

int GameState::playModeFromText(const std::string &text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string::npos) {
        // Empty or all-blank text has no mode.
        return PlayMode::NONE;
    }
    const std::size_t last = text.find_last_not_of(WHITE_SPACE);
    // "  PlayOn\n" gives first=2 and last=7, so the substring is the 6 characters "PlayOn",
    // matching table index 3.
    const std::string trimmed = text.substr(first, last - first + 1);
    for (int mode = 0; mode < NUMBER_OF_NAMED_PLAY_MODES; ++mode) {
        if (trimmed == PLAY_MODE_TEXTS[mode]) {
            return mode;
        }
    }
    return PlayMode::NONE;
}

std::string GameState::playModeToText(int playMode) {
    // NONE and any other out-of-range number give an empty string.
    if (playMode < 0 || playMode >= NUMBER_OF_NAMED_PLAY_MODES) {
        return std::string();
    }
    return PLAY_MODE_TEXTS[playMode];
}

int GameState::toRelativePlayMode(int playMode, int playSide) {
    switch (playMode) {
    case PlayMode::BEFORE_KICK_OFF:
    case PlayMode::PLAY_ON:
    case PlayMode::GAME_OVER:
        // Modes that belong to no side pass through unchanged.
        return playMode;
    case PlayMode::KICK_OFF_LEFT:
    case PlayMode::KICK_IN_LEFT:
    case PlayMode::CORNER_KICK_LEFT:
    case PlayMode::GOAL_KICK_LEFT:
    case PlayMode::OFFSIDE_LEFT:
    case PlayMode::GOAL_LEFT:
    case PlayMode::FREE_KICK_LEFT:
    case PlayMode::DIRECT_FREE_KICK_LEFT:
        // Own mode unless the team is known to play on the right; the
        // opponent's (the next number) then.
        return playSide == PlaySide::RIGHT ? playMode + 1 : playMode;
    case PlayMode::KICK_OFF_RIGHT:
    case PlayMode::KICK_IN_RIGHT:
    case PlayMode::CORNER_KICK_RIGHT:
    case PlayMode::GOAL_KICK_RIGHT:
    case PlayMode::OFFSIDE_RIGHT:
    case PlayMode::GOAL_RIGHT:
    case PlayMode::FREE_KICK_RIGHT:
    case PlayMode::DIRECT_FREE_KICK_RIGHT:
        // With playSide RIGHT, KICK_IN_RIGHT returns the number one lower, the own-team value in
        // the numbering the left cases use.
        return playSide == PlaySide::RIGHT ? playMode - 1 : playMode;
    default:
        // Any number outside the sided and neutral modes, including PlayMode::NONE, maps to
        // RelativePlayMode::NONE.
        return RelativePlayMode::NONE;
    }
}

} // namespace representations
