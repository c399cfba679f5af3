/*
 * Defensive placement helpers. The formation place comes from an owned DelaunayPositioning.
 * chooseOpponent ranks the world model's opponents by urgency and picks one by rank, and
 * chosenOpponentMarkingPosition gives where to stand against that opponent. All positions are
 * reduced to x and y.
 */
#include "decision_making/positioning/BasicDefensePositioning.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"

namespace decision_making {
namespace positioning {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

namespace {

Vector2<double> planar(const Pose2D &pose) {
    return Vector2<double>(pose.translationX, pose.translationY);
}

} // namespace

BasicDefensePositioning::BasicDefensePositioning(const std::string &folder) : formation(folder) {}

Pose2D BasicDefensePositioning::getAgentPosition(const modeling::Modeling &modeling) {
    return formation.getAgentPosition(modeling);
}

double BasicDefensePositioning::urgency(const Vector2<double> &opponent, const Vector2<double> &ball,
                                        const Vector2<double> &ownGoal) {
    constexpr double length = modeling::FieldDescription::FIELD_LENGTH;
    constexpr double width = modeling::FieldDescription::FIELD_WIDTH;
    // Each term is divided by a field size so the two are comparable: an opponent standing on the
    // ball at half a diagonal from our goal centre scores 0 + 0.5 = 0.5.
    return (opponent - ball).abs() / length + (opponent - ownGoal).abs() / std::sqrt(length * length + width * width);
}

const representations::OtherPlayer &BasicDefensePositioning::chooseOpponent(const modeling::Modeling &modeling,
                                                                            int rank) const {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Vector2<double> ball = planar(world.getBall().getPosition());
    const auto goal = world.getOwnGoalPosition();
    const Vector2<double> ownGoal(goal.x, goal.y);

    // The list is by uniform number; a stable sort keeps that order for ties.
    std::vector<std::pair<double, int>> ranking; // (urgency, index counted from 1)
    const auto &opponents = world.getOpponents();
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        // The second member is i + 1 because getOpponent counts from 1 here, index 0 being the
        // placeholder returned below.
        ranking.emplace_back(urgency(planar(opponents[i]->getPosition()), ball, ownGoal), static_cast<int>(i) + 1);
    }
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // A negative rank, a rank at or past the number of opponents, or an empty opponent list yields
    // the placeholder.
    if (rank < 0 || rank >= static_cast<int>(ranking.size())) {
        return world.getOpponent(0); // the placeholder
    }
    return world.getOpponent(ranking[static_cast<std::size_t>(rank)].second);
}

Vector2<double> BasicDefensePositioning::chosenOpponentMarkingPosition(
    const modeling::Modeling &modeling, const representations::OtherPlayer &opponent) const {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Vector2<double> ball = planar(world.getBall().getPosition());
    // By number, so that a copy of the record is recognised too.
    const representations::OtherPlayer &closest = world.getOpponentClosestFromBall();
    // The relevance check keeps a placeholder closest opponent from matching. The matched opponent
    // is marked at the ball and any other at the midpoint, e.g. opponent (4, 2) and ball (0, 0)
    // give (2, 1).
    if (closest.isRelevant() && closest.getId() == opponent.getId()) {
        return ball;
    }
    return (planar(opponent.getPosition()) + ball) * 0.5;
}

} // namespace positioning
} // namespace decision_making
