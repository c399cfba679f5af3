#ifndef MOTION_LAB_KICKJUDGEMENT_H
#define MOTION_LAB_KICKJUDGEMENT_H

#include <optional>
#include <vector>

#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// The ball's exact position at one vision cycle (field frame, m; server s).
struct BallPoint {
    double time = 0.0;
    tesmera_lib::math::Vector2<double> position;
};

// Ground-truth judgement of a kick. The goal is the opponent's, at
// x = GOAL_LINE_X in our field frame.
class KickJudgement {
public:
    // The ball counts as moved once it lies this far from where it lay.
    // Standing, the exact position wavers by well under a centimetre.
    static constexpr double MOVED = 0.05;        // m
    // At rest: it moved no more than REST_DRIFT over the last REST_SECONDS.
    static constexpr double REST_DRIFT = 0.02;   // m
    static constexpr double REST_SECONDS = 0.5;
    static constexpr double GOAL_LINE_X = 15.0;  // m
    static constexpr double GOAL_HALF_WIDTH = 1.05; // m

    // The first sample at or after `from` whose ball lies MOVED or more from
    // `spot`; empty when none does.
    static std::optional<double> firstMoved(const std::vector<BallPoint> &track,
                                            const tesmera_lib::math::Vector2<double> &spot, double from);
    // Whether the track's last REST_SECONDS show the ball lying still; false
    // while the track is shorter than that.
    static bool atRest(const std::vector<BallPoint> &track);

    struct Outcome {
        double distance;            // m, start to rest
        // Degrees between start → rest and start → target; NaN when the
        // ball did not move.
        double directionErrorDegrees;
        // m, from the line through start and target, either side.
        double offTargetLine;
        bool inGoal;
    };
    static Outcome judge(const tesmera_lib::math::Vector2<double> &start,
                         const tesmera_lib::math::Vector2<double> &rest,
                         const tesmera_lib::math::Vector2<double> &target);
    // Past the goal line between the posts.
    static bool inGoal(const tesmera_lib::math::Vector2<double> &rest);
    // A goal play mode (representations::PlayMode) of either side. The
    // server calls the goal as the ball enters the goal's box and then holds
    // it there, at the line, for the goal's pause: a ball it has scored may
    // never lie past the line.
    static bool isGoalMode(int playMode);
    // The first sample of the track that lies in the goal; empty when none
    // does. The server takes a ball that scored back to the centre spot, so
    // the rest position alone can miss a goal.
    static std::optional<double> firstInGoal(const std::vector<BallPoint> &track);
};

} // namespace motion_lab

#endif
