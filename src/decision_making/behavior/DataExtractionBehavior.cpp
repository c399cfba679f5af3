/*
 * Runs its own kick behaviour each cycle. From the ball distance and the kick state, it then
 * advances a data state machine that times the wait before each kick and the kick itself.
 */
#include "decision_making/behavior/DataExtractionBehavior.h"

#include <cmath>

#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

namespace {

// These looser tolerances go only to this behaviour's own kick; the factory's kick is left
// untouched.
KickBehavior::Tolerances dataExtractionTolerances() {
    KickBehavior::Tolerances tolerances;
    tolerances.longDistanceOffset = DataExtractionBehavior::LONG_DISTANCE_OFFSET;
    tolerances.bestPositionDiff = DataExtractionBehavior::BEST_POSITION_DIFF;
    tolerances.circleBallRatio = DataExtractionBehavior::CIRCLE_BALL_RATIO;
    tolerances.preciseFinePositioning = true;
    return tolerances;
}

} // namespace

DataExtractionBehavior::DataExtractionBehavior(BehaviorFactory *factory)
    : Behavior(factory), kick(factory, dataExtractionTolerances()) {}

void DataExtractionBehavior::behave(modeling::Modeling &modeling) {
    // The kick runs first, so the kick state read in changeDataState is this cycle's.
    delegateTo(kick, modeling);
    const double distance = modeling.getWorldModel().getDistanceSelfToBall();
    // A non-finite distance freezes the state, the counter and the timers for that cycle.
    if (std::isfinite(distance)) {
        changeDataState(distance);
    }
}

void DataExtractionBehavior::changeDataState(double distanceToBall) {
    // Counts cycles in a row spent in the kick state, or every cycle while settling; any other
    // cycle resets the count.
    if (kick.getState() == KickBehavior::KICK || dataState == SETTLING) {
        ++kickStateCounter;
    } else {
        kickStateCounter = 0;
    }
    switch (dataState) {
    case WAITING:
        waitTimer += CYCLE_TIME;
        // The timer grows by 0.02 s per call, so an 8.5 s wait runs out after about 426 waiting
        // cycles.
        if (distanceToBall > BALL_LOST_DISTANCE || waitTimer > MAX_WAIT_TIME) {
            dataState = RETURNING;
        } else if (kickStateCounter > KICK_READY_CYCLES) {
            dataState = KICKING;
            kickTimer = 0.0;
        }
        break;
    case KICKING:
        kickTimer += CYCLE_TIME;
        if (distanceToBall > BALL_LEFT_DISTANCE) {
            dataState = SETTLING;
            kickStateCounter = 0;
        }
        break;
    case RETURNING:
        kickStateCounter = 0;
        if (distanceToBall < BALL_LEFT_DISTANCE) {
            dataState = WAITING;
            waitTimer = 0.0;
        }
        break;
    case SETTLING:
        // The counter restarts on entering SETTLING, so returning starts after 100 cycles, which
        // is 2 s at CYCLE_TIME.
        if (kickStateCounter >= SETTLE_CYCLES) {
            dataState = RETURNING;
        }
        break;
    default:
        break;
    }
}

} // namespace behavior
} // namespace decision_making
