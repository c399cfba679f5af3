#ifndef MOTION_LAB_BALLPLAN_H
#define MOTION_LAB_BALLPLAN_H

#include <string>
#include <vector>

#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// Where the ball trial's trainer puts the ball, part by part. Placements
// are relative to the robot as it stands when the ball is placed, so the
// same plan serves either side and a walking robot. Metres, radians (left
// positive, from the robot's heading), m/s and seconds.

// Where the head looks while a part runs.
enum class BallLook {
    SCAN,             // HeadScan's sweep, as the robot would look for the ball
    AHEAD,            // straight ahead: a rolling ball crosses the view
    AT_BALL_THEN_AWAY // at the ball, then turned away from it (awayPan)
};

struct BallPlacement {
    double distance;
    double bearing;
    // Across the robot's heading, left positive; 0 leaves the ball still.
    double crossSpeed = 0.0;
    // Until the next placement.
    double seconds;
    // AT_BALL_THEN_AWAY: how long the head looks at the ball before turning away.
    double lookAwayAfter = 0.0;

    tesmera_lib::math::Vector2<double> position(const tesmera_lib::math::Pose2D &robot) const;
    tesmera_lib::math::Vector2<double> velocity(const tesmera_lib::math::Pose2D &robot) const;
};

struct BallPart {
    std::string label;
    BallLook look;
    // Forward, while the part runs; 0 stands.
    double walkSpeed;
    // Where the robot starts, in our field frame, facing the opponent goal.
    double startX;
    std::vector<BallPlacement> placements;

    double seconds() const;
};

// ball-still: 1 to 8 m ahead and 35 degrees to either side, the robot
// standing and scanning; ball-walk: the same spots while it walks slowly;
// ball-rolling: rolls across the line of sight at 1 and 2 m/s from 2 to
// 6 m, starting 0.3 m to one side;
// ball-unseen, ball-unseen-rolling: the head turns away from a still or a
// slowly rolling ball.
const std::vector<BallPart> &ballParts();
// Throws std::invalid_argument for a label that is none of them.
const BallPart &ballPart(const std::string &label);

// Camera half-angle of view: the server's vision sees 120 degrees across.
constexpr double HALF_VIEW = 1.0471975511965976;
// The neck pan (rad) that puts the ball out of the camera's view, to the
// side the ball is not heading for: for a still ball away from the side it
// lies on (right for one straight ahead).
double awayPan(const BallPlacement &placement);

} // namespace motion_lab

#endif
