#ifndef MOTION_LAB_LOCALIZATIONWATCH_H
#define MOTION_LAB_LOCALIZATIONWATCH_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeadScan.h"
#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/FocusBall.h"
#include "LabSession.h"
#include "LocalizationFigures.h"

namespace motion_lab {

// What the localisation trials do every cycle: ask for the head's look (the
// scan's, or the player's own looking behaviour's as --head chooses), and with each new exact pose compare the self model's estimate with
// it. Both are in our field frame (the server sends the exact pose turned
// to our side). The exact position is the head's: the estimate of the
// robot's position should match it within the few centimetres the head
// sways from above the hips.
class LocalizationWatch {
public:
    // The scan starts at `scanStart` (server time, s).
    LocalizationWatch(LabSession &session, double scanStart, HeadScan scan = HeadScan());
    // The neck goes back to straight ahead.
    ~LocalizationWatch();

    LocalizationWatch(const LocalizationWatch &) = delete;
    LocalizationWatch &operator=(const LocalizationWatch &) = delete;

    // Call once a cycle; true when this cycle brought a new comparison.
    bool update();

    const std::vector<ErrorSample> &samples() const { return errors; }
    // The newest comparison, if any.
    std::optional<ErrorSample> latest() const;

private:
    LabSession &session;
    double scanStart;
    HeadScan scan;
    std::string head;
    decision_making::behavior::FocusBall sweep;
    // Built only when asked for: it reads the head-control table.
    std::unique_ptr<decision_making::behavior::ActiveVision> activeVision;
    std::vector<ErrorSample> errors;
};

} // namespace motion_lab

#endif
