#ifndef MOTION_LAB_SETPLAYFIGURES_H
#define MOTION_LAB_SETPLAYFIGURES_H

#include <optional>
#include <vector>

#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// One cycle of a set play as the server showed it: its play mode (a
// representations::PlayMode value) and, at vision cycles, the exact
// positions of the robot's head and of the ball (field frame, m; server s).
struct SetPlaySample {
    double time = 0.0;
    int playMode = 0;
    std::optional<tesmera_lib::math::Vector2<double>> robot;
    std::optional<tesmera_lib::math::Vector2<double>> ball;
};

// Ground-truth judgement of set plays. The server ends a set play in the
// cycle a player of the team whose play it is touches the ball, or, if none
// does within DROP_BALL_SECONDS, by putting the ball down still and playing
// on. With no other robot on the field nothing else ends it early, so a set
// play that ended sooner was taken. A touch need not move the ball far (a
// robot that falls onto it), so whether it rolled on is told apart.
class SetPlayFigures {
public:
    // The server's Soccer.RuleDropBallTime (naosoccersim.rb), s.
    static constexpr double DROP_BALL_SECONDS = 15.0;
    // The ball rolled on: it got this far from where it lay as the mode
    // ended, within FOLLOW_SECONDS.
    static constexpr double ROLLED_ON = 0.1;  // m
    static constexpr double FOLLOW_SECONDS = 1.0;
    // The robot's head covers about 0.04 m between two vision cycles at top
    // speed; a jump this long between them is the server carrying it (it
    // sets a robot within FREE_KICK_DISTANCE down 2.2 m from the ball).
    static constexpr double CARRIED = 0.15;   // m
    // The server's Soccer.FreeKickDistance (naosoccersim.rb): how far the
    // other team must keep from the ball in a set play.
    static constexpr double FREE_KICK_DISTANCE = 2.0; // m

    struct Taken {
        // s from `setAt` until the mode ended; empty while it went on to
        // the last sample, or when the server never showed it.
        std::optional<double> endedAfter;
        // Ended before the drop ball: our robot touched the ball.
        bool legal = false;
        // The ball rolled on after the mode ended.
        bool rolledOn = false;
        // The play mode that followed; empty as endedAfter.
        std::optional<int> nextMode;
    };
    // The samples from the trainer's command (`setAt`) on; `mode` the play
    // mode it set. The server starts its drop-ball clock a cycle or two
    // after `setAt`, so a drop ball never counts as a touch.
    static Taken judge(const std::vector<SetPlaySample> &samples, int mode, double setAt);

    // Smallest robot-to-ball distance over the samples in `mode` with both
    // positions (m); empty without any.
    static std::optional<double> minDistance(const std::vector<SetPlaySample> &samples, int mode);
    // How often the robot jumped by CARRIED or more between two vision
    // cycles in a row while in `mode`: the server moving it off the ball.
    static int timesCarried(const std::vector<SetPlaySample> &samples, int mode);
};

} // namespace motion_lab

#endif
