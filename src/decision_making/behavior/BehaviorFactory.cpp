#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {

BehaviorFactory::BehaviorFactory()
    : goalieBehavior(this), navigatePosition(this), navigateToStaticPosition(this), potentialFieldNavigation(this), conductBall(this), followLine(this), focusBall(this),
      circleBall(this, CircleBall::DEFAULT_RADIUS, CircleBall::DEFAULT_ANGLE_WINDOW_DEGREES,
                 CircleBall::DEFAULT_APPROACH_BAND),
      kickBehavior(this),
      navigateToBall(this), dataExtractionBehavior(this) {}

} // namespace behavior
} // namespace decision_making
