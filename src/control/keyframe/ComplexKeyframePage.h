#ifndef CONTROL_KEYFRAME_COMPLEXKEYFRAMEPAGE_H
#define CONTROL_KEYFRAME_COMPLEXKEYFRAMEPAGE_H

#include <memory>
#include <string>
#include <vector>

#include "control/keyframe/KeyframePage.h"

namespace control {
namespace keyframe {

// A sequence of other pages, each possibly mirrored and with its own time
// multiplier. Has no steps of its own.
class ComplexKeyframePage : public KeyframePage {
public:
    ComplexKeyframePage() = default;
    explicit ComplexKeyframePage(const std::string& name);

    double getMovementTime() const override;
    bool hasFinished() const override;
    void reset() override;
    void init() override;
    // The first call (and the first after a finished play) starts the page
    // and answers the measured posture; sub-pages play from the next call on.
    representations::NaoJoints& getDesiredJoints(const representations::NaoJoints& measured, double time,
                                                 bool inverted) override;
    std::vector<double> interpolate() override;
    void createInterpolators() override;

    void addPage(const std::shared_ptr<KeyframePage>& page, bool inverted, double speedRate);

    const std::vector<std::shared_ptr<KeyframePage>>& getPages() const { return pages; }
    const std::vector<bool>& getInvertedPages() const { return invertedPages; }
    const std::vector<double>& getPageSpeedRates() const { return pageSpeedRates; }
    int getCurrentPage() const { return currentPage; }

private:
    std::vector<std::shared_ptr<KeyframePage>> pages;
    std::vector<bool> invertedPages;
    std::vector<double> pageSpeedRates;
    int currentPage = 0;
    // Cumulative nominal end time of each sub-page.
    std::vector<double> pageEndTimes;
    double totalTime = 0.0;
};

} // namespace keyframe
} // namespace control

#endif
