/*
 * Turns the world model's ball position into target positions by picking a formation for the play
 * mode and interpolating it at the ball. The factory is built in the constructor, so every later
 * call works on formations that were already checked.
 */
#include "decision_making/positioning/DelaunayPositioning.h"

#include "modeling/Modeling.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace positioning {

namespace {

using representations::RelativePlayMode;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

Vector2<double> ballOf(const modeling::Modeling &modeling) {
    const Pose2D &ball = modeling.getWorldModel().getBall().getPosition();
    return Vector2<double>(ball.translationX, ball.translationY);
}

} // namespace

DelaunayPositioning::DelaunayPositioning(const std::string &folder) : factory(folder) {}

// Only three play modes have a formation of their own; every other value falls to DEFAULT.
DelaunayFormationFactory::Slot DelaunayPositioning::slotFor(int playMode) {
    switch (playMode) {
    case RelativePlayMode::OPPONENT_GOAL_KICK:
        return DelaunayFormationFactory::OPPONENT_GOAL_KICK;
    case RelativePlayMode::OWN_CORNER_KICK:
        return DelaunayFormationFactory::OWN_CORNER_KICK;
    case RelativePlayMode::OWN_GOAL_KICK:
        return DelaunayFormationFactory::OWN_GOAL_KICK;
    default:
        return DelaunayFormationFactory::DEFAULT;
    }
}

Pose2D DelaunayPositioning::getAgentPosition(const modeling::Modeling &modeling) {
    const int number = modeling.getAgentNumber();
    const auto positions =
        factory.getFormation(slotFor(modeling.getWorldModel().getPlayMode())).interpolate(ballOf(modeling));
    // The bound is the formation's own player count, not eleven; a number outside 1 to that count
    // keeps the agent's current pose. For example, agent 7 gets positions[6].
    if (number < 1 || number > static_cast<int>(positions.size())) {
        return modeling.getWorldModel().getSelf().getPosition();
    }
    return Pose2D(0.0, positions[number - 1].x, positions[number - 1].y);
}

// Ignores the play mode, so it can differ from getAgentPosition during a set piece.
std::vector<tesmera_lib::geometry::Vector2D> DelaunayPositioning::getTeamPosition(const modeling::Modeling &modeling) {
    return factory.getFormation(DelaunayFormationFactory::DEFAULT).interpolate(ballOf(modeling));
}

} // namespace positioning
} // namespace decision_making
