#ifndef REPRESENTATIONS_GAMESTATE_H
#define REPRESENTATIONS_GAMESTATE_H

#include <string>

#include "representations/PlayMode.h"
#include "representations/PlaySide.h"

namespace representations {

// The referee's view of the match from the last game-state expression: game
// time, both scores and the play mode in the server's (absolute) numbering.
class GameState {
public:
    // Time 0, scores 0, play mode BEFORE_KICK_OFF.
    GameState();
    GameState(double gameTime, int scoreLeft, int scoreRight, const std::string &playMode);
    virtual ~GameState() = default;

    double getGameTime() const;
    int getScoreLeft() const;
    int getScoreRight() const;
    // A PlayMode::PLAY_MODE value.
    int getPlayMode() const;

    // The server's name, trimmed of white space and compared case-sensitively;
    // an unknown name gives PlayMode::NONE.
    static int playModeFromText(const std::string &text);
    // The server's name of a play mode; empty for NONE and for values outside
    // the table.
    static std::string playModeToText(int playMode);
    // The absolute play mode seen from a team on the given side. Until the
    // server has named the side the team counts as playing on the left, the
    // same rule the field's landmarks follow. Values outside the table give
    // RelativePlayMode::NONE.
    static int toRelativePlayMode(int playMode, int playSide);

private:
    double gameTime;
    int scoreLeft;
    int scoreRight;
    int playMode;
};

} // namespace representations

#endif
