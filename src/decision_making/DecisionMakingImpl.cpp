/*
 * Turns the world model into this cycle's movement, look, say and beam outputs. decide checks for
 * a fall first: a fallen robot gets a centred look and a get-up movement set directly, and the
 * role is asked only for its team message. An upright robot first shares out the roles, then runs
 * its role, and the role's four outputs replace the stored ones. The getters hand out the stored
 * shared pointers, which stay unchanged until the next decide.
 */
#include "decision_making/DecisionMakingImpl.h"

#include <stdexcept>

#include "control/KeyframeRequest.h"
#include "control/LookRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "decision_making/RoleStrategyImpl.h"
#include "decision_making/behavior/Say.h"
#include "decision_making/role/Role.h"
#include "modeling/Modeling.h"

namespace decision_making {

using control::KeyframeRequest;
using control::keyframe::KeyframeType;

// Delegates to the checking constructor with a freshly made default strategy.
DecisionMakingImpl::DecisionMakingImpl() : DecisionMakingImpl(std::make_shared<RoleStrategyImpl>()) {}

DecisionMakingImpl::DecisionMakingImpl(std::shared_ptr<RoleStrategy> roleStrategy)
    : roleStrategy(std::move(roleStrategy)) {
    // The member is tested, not the parameter, because the parameter is empty after the move.
    if (!this->roleStrategy) {
        throw std::invalid_argument("the decision core needs a role strategy");
    }
}

void DecisionMakingImpl::decide(modeling::Modeling &modeling) {
    // The fall check comes before assignRoles, so a fallen robot does no role assignment in that
    // cycle.
    if (decideFall(modeling)) {
        sayMessage = roleStrategy->getRole(modeling)->say(modeling);
        return;
    }
    // assignRoles runs first, so any synchronized role vector it writes is already in the world
    // model before the strategy is asked for a role.
    assignRoles(modeling);
    role::Role *role = roleStrategy->getRole(modeling);
    role->execute(modeling);
    // Every output is overwritten, even with an empty one, so nothing from the previous upright
    // cycle carries over.
    movementRequest = role->getMovementRequest();
    lookRequest = role->getLookRequest();
    sayMessage = role->getSayMessage();
    beamRequest = role->getBeamRequest();
}

void DecisionMakingImpl::assignRoles(modeling::Modeling &modeling) {
    modeling::WorldModel &world = modeling.getWorldModel();
    const int number = modeling.getAgentNumber();
    // An empty assignment vector makes a proposal due regardless of whose turn it is, as on the
    // first cycle.
    const bool proposalDue = world.getMyRoleAssignmentVector().empty() ||
                             behavior::Say::isTurnOf(number, behavior::Say::cycleOf(world.getTime()));
    if (proposalDue && number != 1 &&
        world.getTeammates().size() == static_cast<std::size_t>(modeling::WorldModel::TEAM_SIZE - 1)) {
        markingSystem.selectRolesAndAssign(modeling);
    }
    if (world.getPositioningModel().isSynchronizationStarted()) {
        votingSystem.receiveRoleAssignVectors(world.getPositioningModel(), number);
        world.updateSynchronizedRoleAssignmentVector(votingSystem.generateSyncRoleVector());
    }
}

bool DecisionMakingImpl::decideFall(modeling::Modeling &modeling) {
    const modeling::AgentModel &agent = modeling.getAgentModel();
    if (!agent.hasFallen()) {
        return false;
    }
    lookRequest = std::make_shared<control::LookRequest>(0.0, 0.0);
    // Front is tested before back and back before side. When none of the three holds, the movement
    // request of the previous cycle stays in place.
    if (agent.hasFallenFront()) {
        movementRequest = std::make_shared<KeyframeRequest>(KeyframeType::STAND_UP_FROM_FRONT, false);
    } else if (agent.hasFallenBack()) {
        movementRequest = std::make_shared<KeyframeRequest>(KeyframeType::STAND_UP_FROM_BACK, false);
    } else if (agent.hasFallenSide()) {
        movementRequest = std::make_shared<KeyframeRequest>(KeyframeType::MOVE_ARM_TO_FALL_BACK, false);
    }
    return true;
}

// Each getter copies the shared pointer only, so a caller holding it sees the very object that
// later decisions replace, never one they change.
std::shared_ptr<std::string> DecisionMakingImpl::getSayMessage() {
    return sayMessage;
}

std::shared_ptr<control::LookRequest> DecisionMakingImpl::getLookRequest() {
    return lookRequest;
}

std::shared_ptr<control::MovementRequest> DecisionMakingImpl::getMovementRequest() {
    return movementRequest;
}

std::shared_ptr<tesmera_lib::math::Pose2D> DecisionMakingImpl::getBeamRequest() {
    return beamRequest;
}

} // namespace decision_making
