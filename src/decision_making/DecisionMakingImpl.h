#ifndef DECISION_MAKING_DECISIONMAKINGIMPL_H
#define DECISION_MAKING_DECISIONMAKINGIMPL_H

#include <memory>

#include "decision_making/DecisionMaking.h"
#include "decision_making/RoleStrategy.h"
#include "decision_making/positioning/role_assignment/MarkingSystem.h"
#include "decision_making/positioning/role_assignment/VotingSystem.h"

namespace decision_making {

// The decision core. Once a cycle it shares the roles out (assignRoles),
// asks the role strategy for this player's role, runs it and keeps its four
// outputs until the next cycle. A fallen robot skips the role's movement and
// looking: the core orders the get-up itself, and only the role's team
// message is composed. The formations are read when the core is built
// (DelaunayPositioning says which errors end start-up).
class DecisionMakingImpl : public DecisionMaking {
public:
    // With the team's own role strategy.
    DecisionMakingImpl();
    explicit DecisionMakingImpl(std::shared_ptr<RoleStrategy> roleStrategy);

    void decide(modeling::Modeling &modeling) override;
    // True when the robot lies on the ground: the head looks straight ahead
    // and the movement is the get-up for the way it lies (a robot on its
    // side first rolls onto its back). The beam request keeps what the last
    // upright cycle left; decide() renews the say message all the same.
    bool decideFall(modeling::Modeling &modeling);

    std::shared_ptr<std::string> getSayMessage() override;
    std::shared_ptr<control::LookRequest> getLookRequest() override;
    std::shared_ptr<control::MovementRequest> getMovementRequest() override;
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() override;

    // This player's role proposal, when it knows all ten teammates and is
    // not the goalkeeper, then the team's vote over the proposals once every
    // player has spoken (PositioningModel::isSynchronizationStarted); the
    // voted roles go to the world model for the behaviours. Until then each
    // player keeps the slot of its own number. After the first proposal it is
    // renewed only in the player's turn to speak, where it is sent: what the
    // team votes on is as old as the heard proposals, and the assignment
    // was the largest share of a cycle's CPU time.
    void assignRoles(modeling::Modeling &modeling);

private:
    positioning::role_assignment::MarkingSystem markingSystem;
    positioning::role_assignment::VotingSystem votingSystem;
    std::shared_ptr<RoleStrategy> roleStrategy;
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<tesmera_lib::math::Pose2D> beamRequest;
    std::shared_ptr<control::LookRequest> lookRequest;
    std::shared_ptr<std::string> sayMessage;
};

} // namespace decision_making

#endif
