#ifndef MOTION_LAB_LOCALIZATIONWATCH_H
#define MOTION_LAB_LOCALIZATIONWATCH_H

#include <optional>
#include <vector>

#include "HeadScan.h"
#include "LabSession.h"
#include "LocalizationFigures.h"

namespace motion_lab {

// What the localisation trials do every cycle: ask for the head scan's
// look, and with each new exact pose compare the self model's estimate with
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
    std::vector<ErrorSample> errors;
};

} // namespace motion_lab

#endif
