#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_BEAMBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_BEAMBEHAVIOR_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

// Where the player asks the server to place it while beaming is allowed:
// a fixed kick-off pose per uniform number (field frame, m; heading 0, facing
// the opponent goal). The centre forward (10) stands back at BEAM_10_AFTER_OWN_GOAL
// after our own goal, because the opponent then kicks off. It never moves the
// body: its movement request stays empty.
class BeamBehavior : public Behavior {
public:
    // m, player 10's x after our own goal (play mode OWN_GOAL).
    static constexpr double BEAM_10_AFTER_OWN_GOAL = -2.5;

    explicit BeamBehavior(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    // A new beam request every call; (0, 0) for a number outside 1 to 11.
    void behave(modeling::Modeling &modeling) override;
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() const { return beamRequest; }

    // The beam pose of a player in a play mode (RelativePlayMode).
    static tesmera_lib::math::Pose2D beamPose(int agentNumber, int playMode);

private:
    std::shared_ptr<tesmera_lib::math::Pose2D> beamRequest;
};

} // namespace behavior
} // namespace decision_making

#endif
