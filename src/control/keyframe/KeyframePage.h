#ifndef CONTROL_KEYFRAME_KEYFRAMEPAGE_H
#define CONTROL_KEYFRAME_KEYFRAMEPAGE_H

#include <memory>
#include <string>
#include <vector>

#include "control/keyframe/KeyframeStep.h"
#include "representations/NaoJoints.h"

namespace control {
namespace keyframe {

// A keyframe motion: an ordered list of postures played one after the other.
// Asked once per control cycle with the measured angles and the simulation
// time in seconds, it answers the 22 angles the robot should have now.
//
// A page first approaches its first posture from wherever the robot is (the
// first step's duration), then plays the steps (the remaining durations).
class KeyframePage {
public:
    KeyframePage() = default;
    explicit KeyframePage(const std::string& name);
    virtual ~KeyframePage() = default;

    virtual std::string getName() const;
    virtual void setSpeedRate(double speedRate);
    virtual double getSpeedRate() const;
    // Nominal length of the step phase, in seconds at speed rate 1.
    virtual double getMovementTime() const;
    virtual bool hasFinished() const;
    virtual void reset();
    // Call once all steps are added. Throws std::invalid_argument for a page
    // that cannot be played: no steps, or a negative step duration (the
    // spline page adds its own conditions).
    virtual void init();
    // Advances the page to the given simulation time; inverted plays it
    // mirrored left-right. Measured and desired angles are in the motion
    // engines' joint directions.
    virtual representations::NaoJoints& getDesiredJoints(const representations::NaoJoints& measured, double time,
                                                         bool inverted);
    // The posture of the step phase at the current time, in joint index order.
    virtual std::vector<double> interpolate() = 0;
    virtual void createInterpolators() = 0;

    void setName(const std::string& name);
    void setInitialTime(double initialTime);
    double getCurrentTime() const;
    void addStep(const std::shared_ptr<KeyframeStep>& step);

    const std::vector<std::shared_ptr<KeyframeStep>>& getSteps() const { return steps; }
    const std::vector<double>& getStepTimes() const { return stepTimes; }
    int getCurrentStep() const { return currentStep; }
    bool isInSteps() const { return inSteps; }

protected:
    std::vector<std::shared_ptr<KeyframeStep>> steps;
    // Seconds since the current phase started.
    double currentTime = 0.0;
    // The step the motion has passed last.
    int currentStep = 0;
    double speedRate = 1.0;
    // Nominal time of each step inside the step phase; the first is 0.
    std::vector<double> stepTimes;
    bool inSteps = false;
    // Simulation time at which the current phase started.
    double initialTime = 0.0;
    representations::NaoJoints desiredJoints;
    bool started = false;
    std::string name;
    double movementTime = 0.0;
};

} // namespace keyframe
} // namespace control

#endif
