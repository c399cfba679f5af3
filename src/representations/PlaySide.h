#ifndef REPRESENTATIONS_PLAYSIDE_H
#define REPRESENTATIONS_PLAYSIDE_H

namespace representations {

// The half of the field the own team starts in, as the server announces it
// with the first game-state expression; UNKNOWN until then.
class PlaySide {
public:
    enum PLAY_SIDE : int {
        LEFT = 0,
        RIGHT = 1,
        UNKNOWN = 2,
    };

    // The other team's side; while ours is unknown, so is theirs.
    static PLAY_SIDE opposite(PLAY_SIDE side) {
        switch (side) {
        case LEFT:
            return RIGHT;
        case RIGHT:
            return LEFT;
        default:
            return UNKNOWN;
        }
    }
};

} // namespace representations

#endif
