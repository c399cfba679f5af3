#ifndef MOTION_LAB_SETPLAYPLAN_H
#define MOTION_LAB_SETPLAYPLAN_H

#include <optional>
#include <string>
#include <vector>

#include "representations/PlaySide.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// The set plays the set-plays trial stages: the ball on the mode's spot, the
// robot 2.5 to 3 m from it facing it, in our field frame (own goal at
// x = -15). Our own plays the robot should take; the opponent's it should
// keep its distance from.
class SetPlayPlan {
public:
    // The player that takes our kick-offs.
    static constexpr int KICKER_NUMBER = 10;
    // How long our robot may take to play the ball, and how long the
    // opponent's modes are watched.
    static constexpr double OWN_SECONDS = 30.0;
    static constexpr double OPPONENT_SECONDS = 10.0;

    struct SetPlay {
        std::string label;
        // The server's mode (a representations::PlayMode value) when our
        // team plays left, and its twin when we play right.
        int whenLeft;
        int whenRight;
        bool own;
        tesmera_lib::math::Vector2<double> ball;
        tesmera_lib::math::Pose2D robot;
        // Where the ball lies while the robot localises, when the server
        // moves it to `ball` as it gives the set piece.
        std::optional<tesmera_lib::math::Vector2<double>> ballBefore;
    };

    static const std::vector<SetPlay> &setPlays();
    // Throws std::invalid_argument for a label of no set play.
    static const SetPlay &setPlay(const std::string &label);
    // The server's mode for our team on `side`.
    static int serverMode(const SetPlay &play, representations::PlaySide::PLAY_SIDE side);
};

} // namespace motion_lab

#endif
