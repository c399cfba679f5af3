#ifndef DECISION_MAKING_ROLE_ROLE_H
#define DECISION_MAKING_ROLE_ROLE_H

#include <memory>
#include <string>

#include "decision_making/behavior/BehaviorFactory.h"
#include "tesmera_lib/math/Pose2D.h"

namespace control {
class LookRequest;
class MovementRequest;
} // namespace control

namespace modeling {
class Modeling;
class WorldModel;
} // namespace modeling

namespace decision_making::role {

// The top of one player's decisions. Each cycle it empties its outputs, then
// decides the body's movement, where the head looks and what to say, in that
// order: looking may override the movement chosen before it. Each role owns
// its own behaviours, so two roles never share behaviour state.
class Role {
public:
    Role() = default;
    virtual ~Role() = default;
    Role(const Role &) = delete;
    Role &operator=(const Role &) = delete;

    // rad/s (125 degrees per second, counter-clockwise): the turn on the
    // spot while the ball is lost.
    static constexpr double LOST_BALL_TURN_RATE = 2.1816615649929125;

    virtual void execute(modeling::Modeling &modeling);
    // Empties all four outputs.
    virtual void reset();

    // Copies of the outputs: each may be empty.
    virtual std::shared_ptr<std::string> getSayMessage();
    virtual std::shared_ptr<control::LookRequest> getLookRequest();
    virtual std::shared_ptr<control::MovementRequest> getMovementRequest();
    virtual std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest();

    // Only the saying part, for a cycle in which the body is busy getting up:
    // a lying player keeps its turn and tells the team it has fallen.
    std::shared_ptr<std::string> say(modeling::Modeling &modeling);
    // The ball is tracked while the world model holds it and it was seen
    // within the last second (FocusBall::MAX_FOCUS_AGE).
    static bool isBallTracked(const modeling::WorldModel &world);

protected:
    virtual void behaveMovement(modeling::Modeling &modeling) = 0;
    // With the ball tracked and farther than FocusBall's 1.5 m, active
    // vision trades seeing it against seeing landmarks; nearer, or not seen
    // for a second, FocusBall points at it or sweeps for it. With the ball
    // lost the robot turns on the spot, whatever the movement chosen before.
    virtual void behaveSee(modeling::Modeling &modeling);
    // The head's part of behaveSee alone.
    void look(modeling::Modeling &modeling);
    // The team message (Say): empty in the cycles this player does not speak.
    virtual void behaveSay(modeling::Modeling &modeling);

    std::shared_ptr<std::string> sayMessage;
    std::shared_ptr<control::LookRequest> lookRequest;
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<tesmera_lib::math::Pose2D> beamRequest;
    behavior::BehaviorFactory factory;
};

} // namespace decision_making::role

#endif
