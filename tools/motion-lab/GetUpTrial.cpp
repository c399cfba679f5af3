// Lay the robot down with a fall page, then time its stand-up page.
#include <algorithm>
#include <cmath>

#include "Posture.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "control/keyframe/KeyframeType.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using control::keyframe::KeyframeType;

// Up only counts once it stays up this long.
const double STABLE_SECONDS = 1.0;

} // namespace

TrialResult runGetUpTrial(LabSession &session, const TrialSpec &spec, int run) {
    const bool front = spec.trial == "getup-front";
    const std::string &fallPage = front ? KeyframeType::FALL_FRONT : KeyframeType::FALL_BACK;
    const std::string &standPage = front ? KeyframeType::STAND_UP_FROM_FRONT : KeyframeType::STAND_UP_FROM_BACK;

    TrialSetup::placeRobotAtStart(session);
    const bool lying = TrialSetup::layDown(session, fallPage);

    TrialResult result(spec.trial, spec.label, run);
    result.add("fall_page", fallPage).add("stand_page", standPage);
    result.add("laid_down", lying, Better::HIGHER);
    result.add("lying_on", lying ? Posture::lyingSide(session.acceleration()) : "upright");
    // How far round towards the back (-90) or the front (+90) it lies: a
    // page that should roll the robot over says how far it got.
    result.add("lying_pitch_deg", session.pitchDegrees(), Better::INPUT);
    if (!lying) {
        // The fall page did not lay it down: there is nothing to get up from.
        result.addMissing("stood_up", Better::HIGHER)
            .addMissing("time_to_stand", Better::LOWER)
            .addMissing("page_seconds", Better::LOWER);
        return result;
    }

    const double requested = session.time();
    session.script().keyframe(standPage);
    std::optional<double> pageEnd;
    bool pageStarted = false;
    HoldTimer up;
    // How high the head came, and where it ended: a page that does not get
    // up says how close it came (what a search needs to climb on).
    double highestHead = 0.0;
    const bool stood = session.runUntil(
        [&] {
            if (session.pose()) {
                highestHead = std::max(highestHead, session.pose()->z);
            }
            const bool playing = session.motionState() == control::MotionStateType::KEYFRAME;
            if (playing && !pageStarted) {
                pageStarted = true;
                // Once is enough: asked for again, the page would start over.
                session.script().none();
            }
            if (pageStarted && !playing && !pageEnd) {
                pageEnd = session.time();
            }
            up.update(session.time(), session.upright());
            // Up in the middle of the page does not count: it may still
            // throw the robot over at its end.
            return pageEnd && up.heldFor(session.time()) >= STABLE_SECONDS;
        },
        spec.seconds);
    session.script().none();

    result.add("stood_up", stood, Better::HIGHER);
    result.add("highest_head", highestHead, Better::HIGHER);
    result.add("final_head", session.pose() ? session.pose()->z : 0.0, Better::HIGHER);
    result.add("final_tilt", session.tiltDegrees(), Better::LOWER);
    if (stood) {
        result.add("time_to_stand", *up.since() - requested, Better::LOWER);
    } else {
        result.addMissing("time_to_stand", Better::LOWER);
    }
    if (pageEnd) {
        result.add("page_seconds", *pageEnd - requested, Better::LOWER);
    } else {
        result.addMissing("page_seconds", Better::LOWER);
    }
    return result;
}

} // namespace motion_lab
