#ifndef MOTION_LAB_TRIALSETUP_H
#define MOTION_LAB_TRIALSETUP_H

#include <string>
#include <vector>

#include "Bystander.h"
#include "LabSession.h"
#include "TrialFigures.h"
#include "TrialResult.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// Where and how every trial starts. Positions and headings are in our field
// frame (own goal at x = -15) on either side: the robot stands on the same
// spot of our half whichever side we play on.
class TrialSetup {
public:
    // The usual start: in the own half, facing the opponent goal.
    static constexpr double START_X = -3.0;
    static constexpr double START_Y = 0.0;
    // Height of the torso as the robot is set down: the ready posture then
    // stands on its feet at once, without a drop.
    static constexpr double BEAM_HEIGHT = 0.35;
    // Idle time after landing, for the robot to stop swaying.
    static constexpr double SETTLE_SECONDS = 1.0;
    // Farthest the robot may end up from the spot it was set down on.
    static constexpr double PLACEMENT_TOLERANCE = 0.3;
    static constexpr int PLACEMENT_ATTEMPTS = 3;
    static constexpr double BALL_RADIUS = 0.042;
    // Out of every trial's way, well inside the field so the ball is in play.
    static constexpr double PARKED_BALL_X = -13.0;
    static constexpr double PARKED_BALL_Y = -8.0;

    // Play on, ball parked, robot in the ready posture, set down at (x, y)
    // facing `headingDegrees` and settled. Returns its exact pose then.
    // Throws TrialAborted when it does not stand there after a few tries.
    static PoseSample placeRobot(LabSession &session, double x, double y, double headingDegrees);
    // placeRobot at the usual start, facing the opponent goal.
    static PoseSample placeRobotAtStart(LabSession &session);
    // Lifts the robot as it is and sets it down at (x, y) facing
    // `headingDegrees`, at once: no ready posture, no settling.
    static void moveRobot(LabSession &session, double x, double y, double headingDegrees);

    // Plays the fall page and waits until the robot lies still on the
    // ground; false when it does not within a few seconds.
    static bool layDown(LabSession &session, const std::string &fallPage);

    static void placeBall(LabSession &session, double x, double y);
    // Puts the ball down at `position` rolling at `velocity` (m/s) along the
    // ground.
    static void rollBall(LabSession &session, const tesmera_lib::math::Vector2<double> &position,
                         const tesmera_lib::math::Vector2<double> &velocity);

    // Carries a standing robot of either team (Bystander) to `position`,
    // facing `towards` (our field frame), set down on its straight legs.
    static void placeBystander(LabSession &session, const Bystander &robot,
                               const tesmera_lib::math::Vector2<double> &position,
                               const tesmera_lib::math::Vector2<double> &towards);
    // Runs until every robot has its side and exact position from the
    // server, and each is on our side or the other as `ours` says (one flag
    // per robot); throws TrialAborted naming `who` and each robot's trouble
    // otherwise.
    static void awaitBystanders(LabSession &session, const std::vector<const Bystander *> &robots,
                                const std::vector<bool> &ours, const std::string &who);
    // Its head is carried on straight legs.
    static bool bystanderStands(const Bystander &robot);
    // Its exact position in our field frame: the server sends it in its
    // team's, half a turn from ours for the other team.
    static tesmera_lib::math::Vector2<double> bystanderPosition(const LabSession &session, const Bystander &robot);

    // The better direction of a measured speed that was commanded as
    // `commanded`: towards more of it, or towards none.
    static TrialResult::Better betterFor(double commanded);
};

} // namespace motion_lab

#endif
