#include "decision_making/behavior/NavigateToStaticPosition.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;

NavigateToStaticPosition::NavigateToStaticPosition(BehaviorFactory *factory, const std::string &formationFolder)
    : Behavior(factory), positioning(formationFolder) {}

Pose2D NavigateToStaticPosition::getStrategicPosition(const modeling::Modeling &modeling) {
    return positioning.getAgentPosition(modeling);
}

int NavigateToStaticPosition::roleOf(const modeling::Modeling &modeling) {
    return modeling.getAgentNumber() - 1;
}

Pose2D NavigateToStaticPosition::getTarget(const modeling::Modeling &modeling) {
    const int role = roleOf(modeling);
    const auto places = positioning.getTeamPosition(modeling);
    if (role < 0 || role >= static_cast<int>(places.size())) {
        return modeling.getWorldModel().getSelf().getPosition();
    }
    Pose2D target(0.0, places[static_cast<std::size_t>(role)].x, places[static_cast<std::size_t>(role)].y);
    if (role == ON_BALL_ENTRY) {
        target.translationX -= ON_BALL_SETBACK;
    }
    return target;
}

void NavigateToStaticPosition::behave(modeling::Modeling &modeling) {
    movementRequest.reset();
    if (factory == nullptr) {
        return;
    }
    NavigateToPosition &navigate = factory->getNavigatePosition();
    navigate.setTarget(getTarget(modeling));
    delegateTo(navigate, modeling);
}

} // namespace behavior
} // namespace decision_making
