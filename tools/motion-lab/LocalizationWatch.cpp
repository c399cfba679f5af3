/*
 * Each update first commands the head, then records one error sample when the session reports a
 * new exact pose. The head command comes from ActiveVision when the head option is
 * "active-vision", from the FocusBall sweep when it is "sweep", and otherwise from the scan timed
 * from scanStart.
 */
#include "LocalizationWatch.h"

namespace motion_lab {

LocalizationWatch::LocalizationWatch(LabSession &session, double scanStart, HeadScan scan)
    : session(session), scanStart(scanStart), scan(scan), head(session.options().head) {
    if (head == "active-vision") {
        activeVision = std::make_unique<decision_making::behavior::ActiveVision>();
    }
}

LocalizationWatch::~LocalizationWatch() {
    // Runs however the watch goes out of scope, including through an exception, so no head command
    // is left behind.
    session.script().stopLooking();
}

bool LocalizationWatch::update() {
    if (activeVision) {
        activeVision->behave(session.modeling());
        session.script().look(*activeVision->getLookRequest());
    } else if (head == "sweep") {
        sweep.behave(session.modeling());
        session.script().look(*sweep.getLookRequest());
    } else {
        session.script().look(scan.at(session.time() - scanStart));
    }
    // The head is commanded every cycle; only the comparison waits for a new exact pose.
    if (!session.poseIsNew()) {
        return false;
    }
    errors.push_back(ErrorSample{session.time(), poseError(session.selfEstimate(), session.pose()->pose2D())});
    return true;
}

std::optional<ErrorSample> LocalizationWatch::latest() const {
    if (errors.empty()) {
        return std::nullopt;
    }
    return errors.back();
}

} // namespace motion_lab
