#ifndef MODELING_FIELDDESCRIPTION_H
#define MODELING_FIELDDESCRIPTION_H

#include <array>

#include "representations/FlagType.h"
#include "representations/GoalPostType.h"
#include "representations/PlaySide.h"
#include "tesmera_lib/math/Vector2.h"
#include "tesmera_lib/math/Vector3.h"

namespace modeling {

// The soccer field in the field frame of our side: origin at the centre spot,
// x towards the opponent goal, y to the left, z up, metres. Our goal is at
// x = -15 whichever side we play on; the server's frame is this frame when we
// play on the left and turned by 180 degrees about z when we play on the right.
class FieldDescription {
public:
    static constexpr double FIELD_LENGTH = 30.0;
    static constexpr double FIELD_WIDTH = 20.0;
    static constexpr double GOAL_AREA_LENGTH = 0.6;
    static constexpr double GOAL_AREA_WIDTH = 2.1;
    static constexpr double PENALTY_AREA_LENGTH = 1.8;
    // Across the field, centred on the goal: the area's side lines are at y = +-3.
    static constexpr double PENALTY_AREA_WIDTH = 6.0;
    static constexpr double GOAL_POST_HEIGHT = 0.8;
    static constexpr double CENTER_CIRCLE_RADIUS = 2.0;
    // Between the goal posts; and the ball's radius.
    static constexpr double GOAL_WIDTH = 2.1;
    static constexpr double BALL_RADIUS = 0.04;
    // Formation files are drawn on the 2-D simulation's field and scaled to ours.
    static constexpr double SOCCER_2D_FIELD_LENGTH = 105.0;
    static constexpr double SOCCER_2D_FIELD_WIDTH = 68.0;

    // Playing on the left until told otherwise.
    FieldDescription();
    virtual ~FieldDescription() = default;

    // RIGHT selects the landmarks as seen from the right half; LEFT and a side
    // not yet known select the left half's, the rule the play modes follow too.
    void update(representations::PlaySide::PLAY_SIDE side);
    representations::PlaySide::PLAY_SIDE getPlaySide() const;

    // Where the server lays the ball for a corner kick: on the goal line at
    // x = goalLineSign * 15 and, on the side of y, a quarter of the field's
    // and the goal's widths together out from the middle, both a ball's
    // radius inside (not the field's corner).
    static tesmera_lib::math::Vector2<double> cornerKickSpot(double goalLineSign, double y);

    // Known positions of the landmarks by the server's names; a type out of
    // range (NONE included) is an std::out_of_range error.
    const tesmera_lib::math::Vector3<double> &getFlagKnownPosition(representations::FlagType::FLAG_TYPE flag) const;
    const tesmera_lib::math::Vector3<double> &
    getGoalPostKnownPosition(representations::GoalPostType::GOAL_POST_TYPE post) const;

private:
    using Landmarks = std::array<tesmera_lib::math::Vector3<double>, 4>;

    representations::PlaySide::PLAY_SIDE playSide;
    Landmarks leftSideFlags;
    Landmarks rightSideFlags;
    Landmarks leftSideGoalPosts;
    Landmarks rightSideGoalPosts;
};

} // namespace modeling

#endif
