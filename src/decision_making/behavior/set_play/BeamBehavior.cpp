/*
 * Maps a uniform number to a fixed spot in a table and, for the centre forward after our own goal,
 * swaps in a deeper x; behave wraps the result in a fresh request.
 */
#include "decision_making/behavior/set_play/BeamBehavior.h"

#include <array>

#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;

namespace {

struct BeamSpot {
    double x;
    double y;
};

// Players 1 to 11: goalkeeper on the goal line, defenders, midfield, two
// wings and the centre forward next to the centre spot.
constexpr std::array<BeamSpot, 11> BEAM_SPOTS = {{{-14.9, 0.0},
                                                  {-9.0, 0.0},
                                                  {-8.0, 0.0},
                                                  {-6.0, -2.0},
                                                  {-6.0, 2.0},
                                                  {-5.0, 0.0},
                                                  {-3.5, -3.0},
                                                  {-3.5, 3.0},
                                                  {-2.0, 9.0},
                                                  {-0.5, 0.0},
                                                  {-2.0, -9.8}}};

// This is a uniform number, not a table index: it refers to entry 9, spot (-0.5, 0).
constexpr int CENTRE_FORWARD = 10;

} // namespace

Pose2D BeamBehavior::beamPose(int agentNumber, int playMode) {
    if (agentNumber < 1 || agentNumber > static_cast<int>(BEAM_SPOTS.size())) {
        // Guards the table index, so 0, negative numbers and 12 or more all get the origin.
        return Pose2D(0.0, 0.0, 0.0);
    }
    const BeamSpot &spot = BEAM_SPOTS[static_cast<std::size_t>(agentNumber - 1)];
    if (agentNumber == CENTRE_FORWARD && playMode == representations::RelativePlayMode::OWN_GOAL) {
        // Keeps the table's y (0.0) and heading 0, so player 10 goes from (-0.5, 0) to (-2.5, 0).
        return Pose2D(0.0, BEAM_10_AFTER_OWN_GOAL, spot.y);
    }
    return Pose2D(0.0, spot.x, spot.y);
}

void BeamBehavior::behave(modeling::Modeling &modeling) {
    // A new shared pointer is made each call, so a request already handed out keeps its old pose.
    beamRequest = std::make_shared<Pose2D>(beamPose(modeling.getAgentNumber(), modeling.getWorldModel().getPlayMode()));
}

} // namespace behavior
} // namespace decision_making
