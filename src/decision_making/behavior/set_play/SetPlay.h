#ifndef DECISION_MAKING_BEHAVIOR_SET_PLAY_SETPLAY_H
#define DECISION_MAKING_BEHAVIOR_SET_PLAY_SETPLAY_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "representations/PlaySide.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

// An outfield player's body outside play on. As a dispatcher (the factory's
// SetPlay) it runs the set play of the world model's play mode and takes its
// output: the beam request of the beaming plays (before kick-off, after
// either goal), the movement request of all others. In a beaming mode it
// asks for no movement, and the beam request is dropped in every mode in
// which the server refuses beams, so neither a stale walk nor a stale beam
// outlives the mode that asked for it. Play mode NONE prints
// NONE_MESSAGE; values outside the play modes change nothing.
//
// The set plays derive from it for its positioning operations. Barrier and
// receiver targets face the ball, so the player is ready for it on arrival.
// Without a factory nothing is run and no request is made.
class SetPlay : public Behavior {
public:
    static constexpr const char *NONE_MESSAGE = "BUG! NONE Set Play";
    // m, from the ball toward our goal centre: where the barrier stands. The
    // server carries off any opponent whose body comes within 2 m of the
    // ball, which reaches out to about 2.4 m from the torso: a barrier
    // nearer than this is carried away and walks back in, again and again.
    static constexpr double BARRIER_DISTANCE = 2.6;
    // m, from the ball toward their goal centre: where a pass is received.
    static constexpr double RECEIVER_DISTANCE = 2.0;

    explicit SetPlay(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;
    // Empty outside the beaming modes.
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() const { return beamRequest; }
    // The play mode read by the last behave.
    int getType() const { return type; }

    // Each walks with a navigation behaviour and takes its request.
    // This player's formation place (NavigateToStaticPosition).
    void goToDelaunayPositioning(modeling::Modeling &modeling);
    // The barrier point (barrierTarget) for the world model's ball.
    void goToBarrierPositioning(modeling::Modeling &modeling);
    // The receiver point (calculateReceiverPositioning).
    void goToReceiverPositioning(modeling::Modeling &modeling);
    // Where a pass from the ball is received; moves nothing.
    tesmera_lib::math::Pose2D calculateReceiverPositioning(const modeling::Modeling &modeling) const;
    // Around the centre spot for the opponent's kick-off: player 11 at
    // (s 2.3, 0), 10 at (s 3, 0.5), 9 at (s 3, -0.5), others at (0, 0), with
    // s = +1 when we play on the right and -1 otherwise; heading 0.
    void goToTheirKickOffPositioning(modeling::Modeling &modeling);

    // distance m from the ball toward the goal centre, facing the ball; the
    // ball itself, heading 0, when it lies on the goal centre.
    static tesmera_lib::math::Pose2D pointTowardGoal(const tesmera_lib::math::Vector2<double> &ball,
                                                     const tesmera_lib::math::Vector2<double> &goal, double distance);

protected:
    // Sets the target of the factory's KickBehavior (field frame, m), runs it
    // and takes its request.
    void kickToward(modeling::Modeling &modeling, const tesmera_lib::math::Vector2<double> &target);
    void walkTo(modeling::Modeling &modeling, const tesmera_lib::math::Pose2D &target);

    static tesmera_lib::math::Vector2<double> ballOf(const modeling::Modeling &modeling);
    static tesmera_lib::math::Vector2<double> theirGoalOf(const modeling::Modeling &modeling);
    static tesmera_lib::math::Vector2<double> ownGoalOf(const modeling::Modeling &modeling);

    std::shared_ptr<tesmera_lib::math::Pose2D> beamRequest;
    int type = 0;
    int playSide = representations::PlaySide::UNKNOWN;

private:
    // The set play of a play mode that moves the body; null for the others.
    Behavior *movingPlayFor(int playMode) const;
};

} // namespace behavior
} // namespace decision_making

#endif
