/*
 * Puts the lab robot under a LabRoleStrategy by handing the script a DecisionMakingImpl built
 * around it. For a trial start, it places the robot, resets the localizer and then tells the role
 * to stand.
 */
#include "CoreStart.h"

#include "TrialSetup.h"
#include "decision_making/DecisionMakingImpl.h"
#include "modeling/Modeling.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

using tesmera_lib::math::MathUtils;

std::shared_ptr<LabRoleStrategy> handOverToLabRole(LabSession &session) {
    auto strategy = std::make_shared<LabRoleStrategy>();
    session.script().handOver(std::make_shared<decision_making::DecisionMakingImpl>(strategy));
    return strategy;
}

std::shared_ptr<LabRoleStrategy> startUnderLabRole(LabSession &session, const tesmera_lib::math::Pose2D &start) {
    // placeRobot takes the heading in degrees, so psi is converted from radians.
    TrialSetup::placeRobot(session, start.translationX, start.translationY, MathUtils::radiansToDegrees(start.psi));
    session.modeling().getWorldModel().getSelfModel().resetLocalizer();
    auto strategy = handOverToLabRole(session);
    strategy->role.stand();
    return strategy;
}

} // namespace motion_lab
