#ifndef DECISION_MAKING_BEHAVIOR_FOCUSBALL_H
#define DECISION_MAKING_BEHAVIOR_FOCUSBALL_H

#include <memory>

#include "control/LookRequest.h"
#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

// Where the head looks while the ball is not well known: at a ball seen
// within the last second and no farther than 1.5 m, else a sweep of ±60°
// in pan over 2 s, nodding ±30° in tilt once a second. Moves no body.
class FocusBall : public Behavior {
public:
    static constexpr int SCANNING = 0;
    static constexpr int FOCUSING = 1;

    static constexpr double SCAN_TIME = 2.0;                         // s, one sweep
    static constexpr double PAN_AMPLITUDE = 1.0471975511965976;      // rad, pi/3
    static constexpr double TILT_AMPLITUDE = 0.5235987755982988;     // rad, pi/6
    static constexpr double MAX_FOCUS_AGE = 1.0;                     // s
    static constexpr double MAX_FOCUS_DISTANCE = 1.5;                // m

    explicit FocusBall(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;

    // pan and tilt in radians, relative to the torso.
    std::shared_ptr<control::LookRequest> getLookRequest() const { return lookRequest; }
    int getMode() const { return mode; }

private:
    bool isBetterScan(const modeling::Modeling &modeling) const;

    bool firstCall = true;
    int mode = SCANNING;
    std::shared_ptr<control::LookRequest> lookRequest;
    double phaseStart = 0.0; // s, global time
};

} // namespace behavior
} // namespace decision_making

#endif
