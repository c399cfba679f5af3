#ifndef DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H
#define DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H

#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/ConductBall.h"
#include "decision_making/behavior/DataExtractionBehavior.h"
#include "decision_making/behavior/FocusBall.h"
#include "decision_making/behavior/FollowLine.h"
#include "decision_making/behavior/GoalieBehavior.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToBall.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/behavior/PotentialFieldNavigation.h"

namespace decision_making {
namespace behavior {

// Owns one instance of every behaviour of a role for the role's life, so
// that each keeps its state from cycle to cycle; each is built with this
// factory as its way to its siblings. Built in declaration order, destroyed
// in reverse. Not copyable: the behaviours point back at this instance.
class BehaviorFactory {
public:
    BehaviorFactory();
    BehaviorFactory(const BehaviorFactory &) = delete;
    BehaviorFactory &operator=(const BehaviorFactory &) = delete;
    virtual ~BehaviorFactory() = default;

    GoalieBehavior &getGoalieBehavior() { return goalieBehavior; }
    NavigateToPosition &getNavigatePosition() { return navigatePosition; }
    NavigateToStaticPosition &getNavigateToStaticPosition() { return navigateToStaticPosition; }
    PotentialFieldNavigation &getPotentialFieldNavigationBehavior() { return potentialFieldNavigation; }
    ConductBall &getConductBall() { return conductBall; }
    FollowLine &getFollowLine() { return followLine; }
    FocusBall &getFocusBall() { return focusBall; }
    CircleBall &getCircleBall() { return circleBall; }
    KickBehavior &getKickBehavior() { return kickBehavior; }
    NavigateToBall &getNavigateToBall() { return navigateToBall; }
    DataExtractionBehavior &getDataExtractionBehavior() { return dataExtractionBehavior; }

private:
    // The behaviours in their fixed order; the others join this list, in
    // their places, as they are built.
    GoalieBehavior goalieBehavior;
    NavigateToPosition navigatePosition;
    NavigateToStaticPosition navigateToStaticPosition;
    PotentialFieldNavigation potentialFieldNavigation;
    ConductBall conductBall;
    FollowLine followLine;
    FocusBall focusBall;
    CircleBall circleBall;
    KickBehavior kickBehavior;
    NavigateToBall navigateToBall;
    DataExtractionBehavior dataExtractionBehavior;
};

} // namespace behavior
} // namespace decision_making

#endif
