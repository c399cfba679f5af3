#include "control/keyframe/ComplexKeyframePage.h"

namespace control {
namespace keyframe {

using representations::NaoJoints;

ComplexKeyframePage::ComplexKeyframePage(const std::string& name) : KeyframePage(name) {}

double ComplexKeyframePage::getMovementTime() const {
    return totalTime;
}

bool ComplexKeyframePage::hasFinished() const {
    return currentPage >= static_cast<int>(pages.size());
}

void ComplexKeyframePage::reset() {
    currentTime = 0.0;
    currentPage = 0;
    for (const std::shared_ptr<KeyframePage>& page : pages) {
        page->reset();
    }
    inSteps = false;
}

void ComplexKeyframePage::init() {
    pageEndTimes.clear();
    totalTime = 0.0;
    for (const std::shared_ptr<KeyframePage>& page : pages) {
        totalTime += page->getMovementTime() / page->getSpeedRate();
        pageEndTimes.push_back(totalTime);
    }
}

NaoJoints& ComplexKeyframePage::getDesiredJoints(const NaoJoints& measured, double time, bool inverted) {
    if (hasFinished() && inSteps) {
        // Holds the last posture for one more call before it may start over.
        inSteps = false;
        return desiredJoints;
    }
    if (!hasFinished() && inSteps) {
        if (pages[currentPage]->hasFinished()) {
            ++currentPage;
            if (hasFinished()) {
                return desiredJoints;
            }
            pages[currentPage]->reset();
        }
        // Scaling the clock scales every time difference the sub-page sees.
        const double scaledTime = time * speedRate * pageSpeedRates[currentPage];
        desiredJoints =
            pages[currentPage]->getDesiredJoints(measured, scaledTime, inverted != invertedPages[currentPage]);
        return desiredJoints;
    }
    reset();
    currentPage = 0;
    inSteps = true;
    // The starting call holds the robot where it is: an all-zero answer here
    // would jerk every joint toward zero for a cycle.
    desiredJoints = measured;
    return desiredJoints;
}

std::vector<double> ComplexKeyframePage::interpolate() {
    return {};
}

void ComplexKeyframePage::createInterpolators() {}

void ComplexKeyframePage::addPage(const std::shared_ptr<KeyframePage>& page, bool inverted, double speedRate) {
    pages.push_back(page);
    invertedPages.push_back(inverted);
    pageSpeedRates.push_back(speedRate);
}

} // namespace keyframe
} // namespace control
