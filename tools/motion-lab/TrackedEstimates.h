#ifndef MOTION_LAB_TRACKEDESTIMATES_H
#define MOTION_LAB_TRACKEDESTIMATES_H

#include <vector>

#include "tesmera_lib/math/Vector2.h"

namespace modeling {
class Modeling;
}
namespace representations {
class Ball;
class OtherPlayer;
} // namespace representations

namespace motion_lab {

// What the world model believes about the ball and the other players, as
// the lab compares it with the ground truth. Field frame (own goal at
// x = -15), metres, m/s, server time in seconds. The lab reads the world
// model's ball and players here and nowhere else.
struct BallEstimate {
    tesmera_lib::math::Vector2<double> position;
    tesmera_lib::math::Vector2<double> velocity;
    // False while the model has lost the ball.
    bool relevant = false;
    double lastSeenTime = 0.0;
};

struct PlayerEstimate {
    int id = 0;
    tesmera_lib::math::Vector2<double> position;
};

BallEstimate ballEstimate(const representations::Ball &ball);
// The players listed, in their order; null entries left out.
std::vector<PlayerEstimate> playerEstimates(const std::vector<const representations::OtherPlayer *> &players);

// This cycle's world model.
BallEstimate ballEstimate(modeling::Modeling &modeling);
std::vector<PlayerEstimate> teammateEstimates(modeling::Modeling &modeling);
std::vector<PlayerEstimate> opponentEstimates(modeling::Modeling &modeling);

} // namespace motion_lab

#endif
