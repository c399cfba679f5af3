#ifndef MOTION_LAB_GROUNDTRUTH_H
#define MOTION_LAB_GROUNDTRUTH_H

#include <optional>
#include <string>

#include "tesmera_lib/math/Vector3.h"

namespace motion_lab {

// Exact positions a server configured for it adds inside the agent's vision
// expression: "(mypos X Y Z)" the robot's camera, in its head, in field
// coordinates (m; about 0.5 high when standing, below 0.2 lying),
// "(myorien DEG)" the head's heading (degrees, counter-clockwise from the
// field's x axis: the robot's heading plus the neck's yaw) and
// "(ballpos X Y Z)". All three come in the robot's team's frame: the server
// turns them by half a turn for the right team. They come with vision only,
// every third cycle; the agent's own perception ignores them.
struct GroundTruth {
    std::optional<tesmera_lib::math::Vector3<double>> head;
    std::optional<double> headingDegrees;
    std::optional<tesmera_lib::math::Vector3<double>> ball;

    // Both position and heading: enough to know where the robot is.
    bool hasPose() const { return head.has_value() && headingDegrees.has_value(); }
};

// Reads the items from one server message. A message without vision, or an
// item cut short or not a number, leaves the item empty.
GroundTruth readGroundTruth(const std::string &message);

} // namespace motion_lab

#endif
