#ifndef MOTION_LAB_FALLTRUTH_H
#define MOTION_LAB_FALLTRUTH_H

#include <optional>
#include <string>

#include "TrialFigures.h"

namespace motion_lab {

// When and which way the robot fell, from the exact head positions alone:
// the judge the agent's own fall detection is timed against.
//
// The robot has fallen when its head passes below Posture::FALLEN_HEIGHT.
// The direction is read from where the head went from the last sample taken
// upright (head at Posture::UPRIGHT_HEIGHT or above) to where it lies,
// seen from the robot's heading then: mostly ahead is "front", mostly
// behind "back", mostly across "side".
class FallTruth {
public:
    // Feed every exact pose in time order.
    void add(const PoseSample &sample);

    // The server time the head passed the fallen height, interpolated
    // between the two samples around it (vision comes every third cycle).
    const std::optional<double> &fallTime() const { return fall; }
    // Empty until the robot has fallen.
    std::optional<std::string> direction() const;

    // The direction of a head moved from `upright` to `lying`.
    static std::string directionOf(const PoseSample &upright, const PoseSample &lying);

private:
    std::optional<PoseSample> previous;
    std::optional<PoseSample> lastUpright;
    std::optional<PoseSample> latest;
    std::optional<double> fall;
};

} // namespace motion_lab

#endif
