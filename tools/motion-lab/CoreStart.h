#ifndef MOTION_LAB_CORESTART_H
#define MOTION_LAB_CORESTART_H

#include <memory>

#include "LabRole.h"
#include "LabSession.h"
#include "tesmera_lib/math/Pose2D.h"

namespace motion_lab {

// s: after being set down under the lab's role the robot stands and scans
// this long, so that the player's roles start out knowing where it is.
constexpr double LOCALIZE_SECONDS = 3.0;

// How the decision core's trials begin: the core with the lab's role takes
// the agent over from the lab's script.
std::shared_ptr<LabRoleStrategy> handOverToLabRole(LabSession &session);
// Sets the robot down at `start` (our field frame), lets the localiser start
// from nothing and hands over to the lab's role, standing.
std::shared_ptr<LabRoleStrategy> startUnderLabRole(LabSession &session, const tesmera_lib::math::Pose2D &start);

} // namespace motion_lab

#endif
