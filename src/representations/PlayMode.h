#ifndef REPRESENTATIONS_PLAYMODE_H
#define REPRESENTATIONS_PLAYMODE_H

namespace representations {

// Play modes as the server names them, by field side. GameState stores these.
class PlayMode {
public:
    enum PLAY_MODE {
        BEFORE_KICK_OFF = 0,
        KICK_OFF_LEFT = 1,
        KICK_OFF_RIGHT = 2,
        PLAY_ON = 3,
        KICK_IN_LEFT = 4,
        KICK_IN_RIGHT = 5,
        CORNER_KICK_LEFT = 6,
        CORNER_KICK_RIGHT = 7,
        GOAL_KICK_LEFT = 8,
        GOAL_KICK_RIGHT = 9,
        OFFSIDE_LEFT = 10,
        OFFSIDE_RIGHT = 11,
        GAME_OVER = 12,
        GOAL_LEFT = 13,
        GOAL_RIGHT = 14,
        FREE_KICK_LEFT = 15,
        FREE_KICK_RIGHT = 16,
        DIRECT_FREE_KICK_LEFT = 17,
        DIRECT_FREE_KICK_RIGHT = 18,
        NONE = 19,
    };
};

// The same play modes seen from the own team: every left/right pair becomes
// own/opponent. The world model produces these and decision making reads them.
class RelativePlayMode {
public:
    enum RELATIVE_PLAY_MODE {
        BEFORE_KICK_OFF = 0,
        OWN_KICK_OFF = 1,
        OPPONENT_KICK_OFF = 2,
        PLAY_ON = 3,
        OWN_KICK_IN = 4,
        OPPONENT_KICK_IN = 5,
        OWN_CORNER_KICK = 6,
        OPPONENT_CORNER_KICK = 7,
        OWN_GOAL_KICK = 8,
        OPPONENT_GOAL_KICK = 9,
        OWN_OFFSIDE = 10,
        OPPONENT_OFFSIDE = 11,
        GAME_OVER = 12,
        OWN_GOAL = 13,
        OPPONENT_GOAL = 14,
        OWN_FREE_KICK = 15,
        OPPONENT_FREE_KICK = 16,
        OWN_DIRECT_FREE_KICK = 17,
        OPPONENT_DIRECT_FREE_KICK = 18,
        NONE = 19,
    };

    // The server takes beams only before kick-off and after a goal.
    static bool acceptsBeams(int relativePlayMode) {
        return relativePlayMode == BEFORE_KICK_OFF || relativePlayMode == OWN_GOAL ||
               relativePlayMode == OPPONENT_GOAL;
    }
};

} // namespace representations

#endif
