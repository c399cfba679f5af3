/*
 * Builds the factory and hands each behaviour a pointer back to this factory; CircleBall also gets
 * the class's default circle.
 */
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {

// Members are built in the header's declaration order, which this list follows. This pointer is
// handed out before the later members exist, so no behaviour may reach a sibling through the
// factory from its own constructor.
BehaviorFactory::BehaviorFactory()
    : basicBehavior(this), goalieBehavior(this), navigatePosition(this), navigateToStaticPosition(this), potentialFieldNavigation(this), conductBall(this), followLine(this), focusBall(this), say(this), activeVision(this), keep(this),
      circleBall(this, CircleBall::DEFAULT_RADIUS, CircleBall::DEFAULT_ANGLE_WINDOW_DEGREES,
                 CircleBall::DEFAULT_APPROACH_BAND),
      kickBehavior(this), attackBehavior(this), deadBallBehavior(this), navigateToBall(this), dribbleBall(this),
      beamBehavior(this), hockeyBehavior(this),
      dataExtractionBehavior(this), setPlay(this),
      beforeKickOffSetPlay(this), gameOverSetPlay(this), opponentCornerKickSetPlay(this), opponentFreeKickSetPlay(this),
      opponentGoalKickSetPlay(this), opponentGoalSetPlay(this), opponentKickInSetPlay(this),
      opponentKickOffSetPlay(this), opponentOffsideSetPlay(this), ownCornerKickSetPlay(this), ownFreeKickSetPlay(this),
      ownGoalKickSetPlay(this), ownGoalSetPlay(this), ownKickInSetPlay(this), ownKickOffSetPlay(this),
      ownOffsideSetPlay(this) {}

} // namespace behavior
} // namespace decision_making
