/*
 * Pairs a landmark seen in the root frame with its known field position, and sorts flags and goal
 * posts by the field border they lie on. ofFlag and ofGoalPost both get range and bearing from
 * seenAt, then set only their own type, leaving the other at NONE so isFlag can tell them apart.
 */
#include "modeling/state_estimation/LandmarkObservation.h"

#include <cmath>

#include "modeling/FieldDescription.h"

namespace modeling {
namespace state_estimation {

using representations::FlagType;
using representations::GoalPostType;
using tesmera_lib::math::Vector2;
using tesmera_lib::math::Vector3;

namespace {

// Only x and y count: seen (3, 4, 0.5) gives distance 5 and bearing atan2(4, 3), about 0.93 rad;
// the known height is dropped too.
LandmarkObservation seenAt(const Vector3<double> &seen, const Vector3<double> &known) {
    LandmarkObservation observation;
    observation.distance = std::hypot(seen.x, seen.y);
    observation.bearing = std::atan2(seen.y, seen.x);
    observation.knownPosition = Vector2<double>(known.x, known.y);
    return observation;
}

} // namespace

LandmarkObservation LandmarkObservation::ofFlag(const Vector3<double> &seen, FlagType::FLAG_TYPE flag,
                                                const FieldDescription &field) {
    LandmarkObservation observation = seenAt(seen, field.getFlagKnownPosition(flag));
    observation.flagType = flag;
    return observation;
}

LandmarkObservation LandmarkObservation::ofGoalPost(const Vector3<double> &seen, GoalPostType::GOAL_POST_TYPE post,
                                                    const FieldDescription &field) {
    LandmarkObservation observation = seenAt(seen, field.getGoalPostKnownPosition(post));
    observation.goalPostType = post;
    return observation;
}

bool LandmarkObservation::isFlag() const {
    return flagType != FlagType::NONE;
}

bool LandmarkObservation::onUpperBorder() const {
    return flagType == FlagType::F1L || flagType == FlagType::F1R;
}

bool LandmarkObservation::onLeftBorder() const {
    if (isFlag()) {
        return flagType == FlagType::F1L || flagType == FlagType::F2L;
    }
    return goalPostType == GoalPostType::G1L || goalPostType == GoalPostType::G2L;
}

// F1L and F2L differ on the upper border but both lie on the left, so they match; F1L and F2R
// differ on both, so they do not.
bool LandmarkObservation::landmarksOnSameBorder(const LandmarkObservation &a, const LandmarkObservation &b) {
    return a.onUpperBorder() == b.onUpperBorder() || a.onLeftBorder() == b.onLeftBorder();
}

} // namespace state_estimation
} // namespace modeling
