/*
 * Chooses each cycle between looking straight at the ball and sweeping the head, and builds the
 * look request for that choice. behave clears the last request, asks isBetterScan whether the ball
 * is too old or too far, and restarts the phase clock whenever the mode changes. Focusing aims at
 * the ball from the robot's pose and camera height. Scanning derives pan and tilt from the time
 * since phaseStart alone.
 */
#include "decision_making/behavior/FocusBall.h"

#include <cmath>

#include "decision_making/behavior/HeadLimits.h"
#include "modeling/Modeling.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

void FocusBall::behave(modeling::Modeling &modeling) {
    lookRequest.reset();
    const modeling::WorldModel &world = modeling.getWorldModel();
    const double now = world.getTime();
    // The first call starts the phase clock at the world's time, not at 0.
    if (firstCall) {
        phaseStart = now;
        firstCall = false;
    }
    const int wanted = isBetterScan(modeling) ? SCANNING : FOCUSING;
    // Restarting on a change of mode makes each sweep start at full pan.
    if (wanted != mode) {
        phaseStart = now;
        mode = wanted;
    }
    if (mode == FOCUSING) {
        const Pose2D self = world.getSelf().getPosition();
        const Pose2D ball = world.getBall().getPosition();
        const double dx = ball.translationX - self.translationX;
        const double dy = ball.translationY - self.translationY;
        // A ball behind the robot is looked for at the nearer stop.
        const double pan = HeadLimits::pan(std::atan2(dy, dx) - self.psi);
        const double height = std::fabs(modeling.getAgentModel().getFromCameraToRootTransform().translation.z);
        // The tilt is left unclamped: a ball at the feet is asked for beyond
        // the pitch's stop, and the neck rests there.
        lookRequest = std::make_shared<control::LookRequest>(pan, std::atan2(-height, std::hypot(dx, dy)));
        return;
    }
    const double s = now - phaseStart;
    // Pan has a 2 s period and starts at +PAN_AMPLITUDE (sin π/2 = 1), reaching -PAN_AMPLITUDE at
    // s = 1. Tilt has a 1 s period and starts at 0.
    lookRequest = std::make_shared<control::LookRequest>(PAN_AMPLITUDE * std::sin(MathUtils::PI * s + MathUtils::PI / 2),
                                                         TILT_AMPLITUDE * std::sin(2 * MathUtils::PI * s));
    // SCAN_TIME spans whole periods of both waves, so the restart carries on the same motion, off
    // by at most a cycle's overshoot.
    if (s > SCAN_TIME) {
        phaseStart = now;
    }
}

bool FocusBall::isBetterScan(const modeling::Modeling &modeling) const {
    const modeling::WorldModel &world = modeling.getWorldModel();
    // Either test alone brings scanning, and it is re-checked every cycle with no hysteresis.
    return world.getBall().getAge(world.getTime()) > MAX_FOCUS_AGE ||
           world.getDistanceSelfToBall() > MAX_FOCUS_DISTANCE;
}

} // namespace behavior
} // namespace decision_making
