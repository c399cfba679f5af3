/*
 * Holds the known positions of the four corner flags and four goal posts for each half, and hands
 * out the set matching the side last given to update. Both sets are built once in the constructor,
 * the right-half one by turning the left-half one 180 degrees about z, so they cannot disagree.
 * Lookups check the index before reading the array. Corner kick spots come from the field
 * constants alone and need no instance.
 */
#include "modeling/FieldDescription.h"

#include <stdexcept>
#include <string>

namespace modeling {

using representations::FlagType;
using representations::GoalPostType;
using representations::PlaySide;
using tesmera_lib::math::Vector3;

namespace {

constexpr double HALF_LENGTH = FieldDescription::FIELD_LENGTH / 2;
constexpr double HALF_WIDTH = FieldDescription::FIELD_WIDTH / 2;
// Equal to half of GOAL_WIDTH, 2.1.
constexpr double HALF_GOAL_WIDTH = 1.05;

// Seen from the right half, every landmark is turned by 180 degrees about z.
Vector3<double> turnedAround(const Vector3<double> &p) {
    // Example: F1L at (-15, 10, 0) becomes (15, -10, 0) from the right half; heights are
    // unchanged.
    return Vector3<double>(-p.x, -p.y, p.z);
}

std::size_t checkedIndex(int type, const char *what) {
    // Only 0 to 3 name stored landmarks; any other value throws, naming the kind and the value in
    // the message.
    if (type < 0 || type >= 4) {
        throw std::out_of_range(std::string("no known position for ") + what + " " + std::to_string(type));
    }
    return static_cast<std::size_t>(type);
}

} // namespace

FieldDescription::FieldDescription() : playSide(PlaySide::LEFT) {
    // In the order of the server's names: F1L, F2L, F1R, F2R and G1L, G2L, G1R, G2R.
    leftSideFlags = {Vector3<double>(-HALF_LENGTH, HALF_WIDTH, 0), Vector3<double>(-HALF_LENGTH, -HALF_WIDTH, 0),
                     Vector3<double>(HALF_LENGTH, HALF_WIDTH, 0), Vector3<double>(HALF_LENGTH, -HALF_WIDTH, 0)};
    leftSideGoalPosts = {Vector3<double>(-HALF_LENGTH, HALF_GOAL_WIDTH, GOAL_POST_HEIGHT),
                         Vector3<double>(-HALF_LENGTH, -HALF_GOAL_WIDTH, GOAL_POST_HEIGHT),
                         Vector3<double>(HALF_LENGTH, HALF_GOAL_WIDTH, GOAL_POST_HEIGHT),
                         Vector3<double>(HALF_LENGTH, -HALF_GOAL_WIDTH, GOAL_POST_HEIGHT)};
    for (std::size_t i = 0; i < 4; ++i) {
        rightSideFlags[i] = turnedAround(leftSideFlags[i]);
        rightSideGoalPosts[i] = turnedAround(leftSideGoalPosts[i]);
    }
}

void FieldDescription::update(PlaySide::PLAY_SIDE side) {
    // The stored side is only ever LEFT or RIGHT, so the getters choose between exactly two
    // arrays.
    playSide = side == PlaySide::RIGHT ? PlaySide::RIGHT : PlaySide::LEFT;
}

PlaySide::PLAY_SIDE FieldDescription::getPlaySide() const {
    return playSide;
}

const Vector3<double> &FieldDescription::getFlagKnownPosition(FlagType::FLAG_TYPE flag) const {
    const Landmarks &flags = playSide == PlaySide::RIGHT ? rightSideFlags : leftSideFlags;
    return flags[checkedIndex(flag, "flag")];
}

const Vector3<double> &FieldDescription::getGoalPostKnownPosition(GoalPostType::GOAL_POST_TYPE post) const {
    const Landmarks &posts = playSide == PlaySide::RIGHT ? rightSideGoalPosts : leftSideGoalPosts;
    return posts[checkedIndex(post, "goal post")];
}

tesmera_lib::math::Vector2<double> FieldDescription::cornerKickSpot(double goalLineSign, double y) {
    // Example: x = 15 - 0.04 = 14.96 and out = (20 + 2.1) / 4 - 0.04 = 5.485, so cornerKickSpot(1,
    // 3) gives (14.96, 5.485).
    const double x = FIELD_LENGTH / 2.0 - BALL_RADIUS;
    const double out = (FIELD_WIDTH + GOAL_WIDTH) / 4.0 - BALL_RADIUS;
    // A zero sign or a zero y counts as positive.
    return tesmera_lib::math::Vector2<double>(goalLineSign < 0.0 ? -x : x, y < 0.0 ? -out : out);
}

} // namespace modeling
