/*
 * Holds one long-lived instance of each behaviour and hands out references to them, so that
 * behaviours find and drive each other through one shared object. Any behaviour that fetches a
 * sibling here gets the same instance every other caller gets. Settings such as FollowLine's line
 * or CircleBall's dribble direction are therefore shared, and the last one set before a run wins.
 * A caller sets a sibling up and runs it at once, as ConductBall and DribbleBall do. The factory
 * must outlive every reference and back-pointer it gives out.
 */
#ifndef DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H
#define DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H

#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/AttackBehavior.h"
#include "decision_making/behavior/BasicBehavior.h"
#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/ConductBall.h"
#include "decision_making/behavior/DataExtractionBehavior.h"
#include "decision_making/behavior/DribbleBall.h"
#include "decision_making/behavior/FocusBall.h"
#include "decision_making/behavior/FollowLine.h"
#include "decision_making/behavior/GoalieBehavior.h"
#include "decision_making/behavior/HockeyBehavior.h"
#include "decision_making/behavior/Keep.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToBall.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/behavior/PotentialFieldNavigation.h"
#include "decision_making/behavior/Say.h"
#include "decision_making/behavior/set_play/BarrierSetPlays.h"
#include "decision_making/behavior/set_play/BeamBehavior.h"
#include "decision_making/behavior/set_play/BeamingSetPlays.h"
#include "decision_making/behavior/set_play/DeadBallBehavior.h"
#include "decision_making/behavior/set_play/FormationSetPlays.h"
#include "decision_making/behavior/set_play/OwnKickSetPlays.h"
#include "decision_making/behavior/set_play/SetPlay.h"

namespace decision_making {
namespace behavior {

// Owns one instance of every behaviour of a role for the role's life, so
// that each keeps its state from cycle to cycle; each is built with this
// factory as its way to its siblings. Built in declaration order, destroyed
// in reverse. Not copyable: the behaviours point back at this instance.
class BehaviorFactory {
public:
    // The body only builds the members; the work lies in their own constructors, which run top to
    // bottom in the order declared below.
    BehaviorFactory();
    // A copy would hold fresh behaviours whose factory pointer still names the source factory, so
    // the siblings reached through it would be the source's.
    BehaviorFactory(const BehaviorFactory &) = delete;
    BehaviorFactory &operator=(const BehaviorFactory &) = delete;
    // Virtual, so that a factory derived from this one is destroyed in full through a
    // BehaviorFactory pointer.
    virtual ~BehaviorFactory() = default;

    // Each getter returns a reference to the member itself. Changes made through it persist into
    // later cycles and are seen by every other caller.
    BasicBehavior &getBasicBehavior() { return basicBehavior; }
    GoalieBehavior &getGoalieBehavior() { return goalieBehavior; }
    NavigateToPosition &getNavigatePosition() { return navigatePosition; }
    NavigateToStaticPosition &getNavigateToStaticPosition() { return navigateToStaticPosition; }
    PotentialFieldNavigation &getPotentialFieldNavigationBehavior() { return potentialFieldNavigation; }
    ConductBall &getConductBall() { return conductBall; }
    // ConductBall and DribbleBall share this instance; each sets its line just before running it.
    FollowLine &getFollowLine() { return followLine; }
    FocusBall &getFocusBall() { return focusBall; }
    Say &getSay() { return say; }
    ActiveVision &getActiveVision() { return activeVision; }
    Keep &getKeep() { return keep; }
    // Built with the class defaults for radius, window and band; DribbleBall sets its dribble
    // direction before each run.
    CircleBall &getCircleBall() { return circleBall; }
    KickBehavior &getKickBehavior() { return kickBehavior; }
    AttackBehavior &getAttackBehavior() { return attackBehavior; }
    DeadBallBehavior &getDeadBallBehavior() { return deadBallBehavior; }
    // DribbleBall runs this one when an opponent presses the ball and the robot is still far from
    // it.
    NavigateToBall &getNavigateToBall() { return navigateToBall; }
    DribbleBall &getDribbleBall() { return dribbleBall; }
    BeamBehavior &getBeamBehavior() { return beamBehavior; }
    HockeyBehavior &getHockeyBehavior() { return hockeyBehavior; }
    // DataExtractionBehavior keeps its own KickBehavior with looser tolerances, separate from the
    // one getKickBehavior returns.
    DataExtractionBehavior &getDataExtractionBehavior() { return dataExtractionBehavior; }
    // The set-play behaviours below are plain members like the rest; the factory does not choose
    // among them.
    SetPlay &getSetPlay() { return setPlay; }
    BeforeKickOffSetPlay &getBeforeKickOffSetPlay() { return beforeKickOffSetPlay; }
    GameOverSetPlay &getGameOverSetPlay() { return gameOverSetPlay; }
    OpponentCornerKickSetPlay &getOpponentCornerKickSetPlay() { return opponentCornerKickSetPlay; }
    OpponentFreeKickSetPlay &getOpponentFreeKickSetPlay() { return opponentFreeKickSetPlay; }
    OpponentGoalKickSetPlay &getOpponentGoalKickSetPlay() { return opponentGoalKickSetPlay; }
    OpponentGoalSetPlay &getOpponentGoalSetPlay() { return opponentGoalSetPlay; }
    OpponentKickInSetPlay &getOpponentKickInSetPlay() { return opponentKickInSetPlay; }
    OpponentKickOffSetPlay &getOpponentKickOffSetPlay() { return opponentKickOffSetPlay; }
    OpponentOffsideSetPlay &getOpponentOffsideSetPlay() { return opponentOffsideSetPlay; }
    OwnCornerKickSetPlay &getOwnCornerKickSetPlay() { return ownCornerKickSetPlay; }
    OwnFreeKickSetPlay &getOwnFreeKickSetPlay() { return ownFreeKickSetPlay; }
    OwnGoalKickSetPlay &getOwnGoalKickSetPlay() { return ownGoalKickSetPlay; }
    OwnGoalSetPlay &getOwnGoalSetPlay() { return ownGoalSetPlay; }
    OwnKickInSetPlay &getOwnKickInSetPlay() { return ownKickInSetPlay; }
    OwnKickOffSetPlay &getOwnKickOffSetPlay() { return ownKickOffSetPlay; }
    OwnOffsideSetPlay &getOwnOffsideSetPlay() { return ownOffsideSetPlay; }

private:
    // The behaviours in their fixed order; the others join this list, in
    // their places, as they are built.
    BasicBehavior basicBehavior;
    // Declaration order fixes construction order, so a member must not use a later member while it
    // is being built, since that member does not exist yet.
    GoalieBehavior goalieBehavior;
    NavigateToPosition navigatePosition;
    NavigateToStaticPosition navigateToStaticPosition;
    PotentialFieldNavigation potentialFieldNavigation;
    ConductBall conductBall;
    FollowLine followLine;
    FocusBall focusBall;
    Say say;
    // Reads the head-control table when the factory is built.
    ActiveVision activeVision;
    Keep keep;
    // Holds its own NavigationHelper and dribble direction, which persist between the cycles that
    // use it.
    CircleBall circleBall;
    KickBehavior kickBehavior;
    AttackBehavior attackBehavior;
    DeadBallBehavior deadBallBehavior;
    NavigateToBall navigateToBall;
    DribbleBall dribbleBall;
    BeamBehavior beamBehavior;
    HockeyBehavior hockeyBehavior;
    DataExtractionBehavior dataExtractionBehavior;
    SetPlay setPlay;
    BeforeKickOffSetPlay beforeKickOffSetPlay;
    GameOverSetPlay gameOverSetPlay;
    OpponentCornerKickSetPlay opponentCornerKickSetPlay;
    OpponentFreeKickSetPlay opponentFreeKickSetPlay;
    OpponentGoalKickSetPlay opponentGoalKickSetPlay;
    OpponentGoalSetPlay opponentGoalSetPlay;
    OpponentKickInSetPlay opponentKickInSetPlay;
    OpponentKickOffSetPlay opponentKickOffSetPlay;
    OpponentOffsideSetPlay opponentOffsideSetPlay;
    OwnCornerKickSetPlay ownCornerKickSetPlay;
    OwnFreeKickSetPlay ownFreeKickSetPlay;
    OwnGoalKickSetPlay ownGoalKickSetPlay;
    OwnGoalSetPlay ownGoalSetPlay;
    OwnKickInSetPlay ownKickInSetPlay;
    OwnKickOffSetPlay ownKickOffSetPlay;
    OwnOffsideSetPlay ownOffsideSetPlay;
};

} // namespace behavior
} // namespace decision_making

#endif
