/*
 * The three beaming set plays delegate to the factory's one BeamBehavior, run for this cycle, and
 * pass on its request; without a factory the request is null.
 */
#include "decision_making/behavior/set_play/BeamingSetPlays.h"

#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {

namespace {

std::shared_ptr<tesmera_lib::math::Pose2D> beamOf(BehaviorFactory *factory, modeling::Modeling &modeling) {
    if (factory == nullptr) {
        return nullptr;
    }
    BeamBehavior &beam = factory->getBeamBehavior();
    // behave must come first, or the request read is whatever the last call left.
    beam.behave(modeling);
    return beam.getBeamRequest();
}

} // namespace

void BeforeKickOffSetPlay::behave(modeling::Modeling &modeling) {
    beamRequest = beamOf(factory, modeling);
}

void OwnGoalSetPlay::behave(modeling::Modeling &modeling) {
    beamRequest = beamOf(factory, modeling);
}

void OpponentGoalSetPlay::behave(modeling::Modeling &modeling) {
    beamRequest = beamOf(factory, modeling);
}

} // namespace behavior
} // namespace decision_making
