/*
 * Plays a keyframe page in two phases. First it blends from the measured posture toward the first
 * step over that step's duration. Then it times the step phase against stepTimes, which init
 * builds from the remaining durations, and asks the subclass's interpolate for the posture in
 * between. Speed rate scales elapsed time in both phases, and mirroring applies to every answer.
 */
#include "control/keyframe/KeyframePage.h"

#include <stdexcept>
#include <string>

namespace control {
namespace keyframe {

using representations::NaoJoints;

KeyframePage::KeyframePage(const std::string& name) : name(name) {}

std::string KeyframePage::getName() const {
    return name;
}

void KeyframePage::setSpeedRate(double speedRate) {
    this->speedRate = speedRate;
}

double KeyframePage::getSpeedRate() const {
    return speedRate;
}

double KeyframePage::getMovementTime() const {
    return movementTime;
}

bool KeyframePage::hasFinished() const {
    // Only step-phase time counts: with movementTime 3 and speed rate 2, the page ends 1.5 s into
    // the step phase.
    return movementTime <= currentTime * speedRate;
}

void KeyframePage::reset() {
    currentTime = 0.0;
    currentStep = 0;
    inSteps = false;
    started = false;
    // The stored posture becomes the unmirrored first step; the timing tables from init are kept,
    // so a replay needs no new init.
    if (!steps.empty()) {
        desiredJoints = steps.front()->getJoints();
    }
}

void KeyframePage::init() {
    if (steps.empty()) {
        throw std::invalid_argument("keyframe page \"" + name + "\" has no steps");
    }
    // The first duration is the approach to the first posture, not part of
    // the step phase.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Written so that NaN is refused too.
        if (!(steps[k]->getDuration() >= 0.0)) {
            throw std::invalid_argument("keyframe page \"" + name + "\": the \"delta\" of step " +
                                        std::to_string(k) + " (counting from 0) is below 0");
        }
    }
    // Durations 0.5, 1.0 and 2.0 give stepTimes 0, 1.0, 3.0 and movementTime 3.0; the 0.5 is the
    // approach.
    stepTimes.assign(1, 0.0);
    for (std::size_t k = 1; k < steps.size(); ++k) {
        stepTimes.push_back(stepTimes.back() + steps[k]->getDuration());
    }
    movementTime = stepTimes.back();
    createInterpolators();
}

NaoJoints& KeyframePage::getDesiredJoints(const NaoJoints& measured, double time, bool inverted) {
    if (steps.empty()) {
        throw std::logic_error("keyframe page \"" + name + "\" played without steps");
    }
    const double approachDuration = steps.front()->getDuration();
    auto mirrored = [inverted](const NaoJoints& joints) {
        return inverted ? NaoJoints::getSimetricPositions(joints) : joints;
    };

    if (!inSteps) {
        if (!started) {
            started = true;
            // The first call's time anchors the approach; reset clears started, so a replay
            // anchors anew.
            initialTime = time;
        }
        const double elapsed = (time - initialTime) * speedRate;
        NaoJoints goal = mirrored(steps.front()->getJoints());
        if (approachDuration == 0.0) {
            desiredJoints = goal;
        } else {
            // Starts from this cycle's measured posture, so each cycle covers
            // that fraction of the distance still left.
            desiredJoints = measured + (goal - measured) * (elapsed / approachDuration);
        }
        if (elapsed >= approachDuration) {
            inSteps = true;
            currentStep = 0;
            // The step phase starts its own clock at the call that ends the approach.
            initialTime = time;
            currentTime = 0.0;
            desiredJoints = goal;
        }
        return desiredJoints;
    }

    currentTime = time - initialTime;
    const double s = currentTime * speedRate;
    const int last = static_cast<int>(steps.size()) - 1;
    // With stepTimes 0, 1.0, 3.0 and a scaled time of 1.5, currentStep stops at 1.
    while (currentStep < last && stepTimes[currentStep + 1] <= s) {
        ++currentStep;
    }
    // Past the end, the last posture is held instead of interpolated.
    if (s >= movementTime) {
        desiredJoints = steps.back()->getJoints();
    } else {
        desiredJoints = NaoJoints(interpolate());
    }
    desiredJoints = mirrored(desiredJoints);
    return desiredJoints;
}

void KeyframePage::setName(const std::string& name) {
    this->name = name;
}

void KeyframePage::setInitialTime(double initialTime) {
    this->initialTime = initialTime;
}

double KeyframePage::getCurrentTime() const {
    return currentTime;
}

void KeyframePage::addStep(const std::shared_ptr<KeyframeStep>& step) {
    steps.push_back(step);
    // Counts every duration, the approach included, until init sets it to the step-phase length.
    movementTime += step->getDuration();
}

} // namespace keyframe
} // namespace control
