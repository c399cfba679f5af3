/*
 * Builds a list of weighted field objects, each a position, a weight and one library shape, which
 * calculateFieldDirection evaluates at a point. Players come either as a plain 1/r push or as a
 * 1/r^2 push paired with a signed swirl; targets come as a unit term and a 1/r term whose negative
 * weights pull, optionally with an opposite-signed pole beside them; borders come as point sources
 * level with a given position. Weights come from the parameters copied at construction, so other
 * weights need a new field.
 */
#include "decision_making/behavior/potential_field_navigation/SoccerPotentialField.h"

#include <cmath>

#include "modeling/FieldDescription.h"
#include "tesmera_lib/artificial_intelligence/potential_field/PotentialFieldFunctions.h"

namespace decision_making {
namespace behavior {
namespace potential_field_navigation {

using tesmera_lib::artificial_intelligence::potential_field::PotentialFieldFunctions;

SoccerPotentialField::SoccerPotentialField(const PotentialFieldParameters &parameters) : parameters(parameters) {}

void SoccerPotentialField::addTeammate(const Vector2 &position) {
    objects.emplace_back(position, parameters.getTeammateRepulsion(), PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addOpponent(const Vector2 &position) {
    objects.emplace_back(position, parameters.getOpponentRepulsion(), PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addTeammate(const Vector2 &position, bool passRight) {
    addPlayer(position, parameters.getTeammateRepulsion(), passRight);
}

void SoccerPotentialField::addOpponent(const Vector2 &position, bool passRight) {
    addPlayer(position, parameters.getOpponentRepulsion(), passRight);
}

void SoccerPotentialField::addTeammatesNear(const std::vector<Vector2> &players, const Vector2 &centre,
                                            const Vector2 &way, double radius) {
    addPlayersNear(players, centre, way, radius, parameters.getTeammateRepulsion());
}

void SoccerPotentialField::addOpponentsNear(const std::vector<Vector2> &players, const Vector2 &centre,
                                            const Vector2 &way, double radius) {
    addPlayersNear(players, centre, way, radius, parameters.getOpponentRepulsion());
}

void SoccerPotentialField::addPlayersNear(const std::vector<Vector2> &players, const Vector2 &centre,
                                          const Vector2 &way, double radius, double repulsion) {
    for (const Vector2 &player : players) {
        const Vector2 offset = player - centre;
        // The test is strict, so a player exactly at radius is left out.
        if (offset.abs() < radius) {
            // Two-dimensional cross product: negative when the way lies
            // clockwise of the player.
            addPlayer(player, repulsion, offset.x * way.y - offset.y * way.x < 0.0);
        }
    }
}

void SoccerPotentialField::addPlayer(const Vector2 &position, double repulsion, bool passRight) {
    // The push and the swirl share the repulsion magnitude; only the swirl's sign carries the
    // side.
    objects.emplace_back(position, repulsion, PotentialFieldFunctions::SQUARE_INVERSE_FUNCTION);
    // The rotated shape is d = point - player turned left: counter-clockwise
    // round the player, to the right as the point looks at it.
    objects.emplace_back(position, (passRight ? 1.0 : -1.0) * repulsion,
                         PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION);
}

void SoccerPotentialField::addTarget(const Vector2 &position, double unitFactor, double inverseFactor) {
    objects.emplace_back(position, unitFactor, PotentialFieldFunctions::UNIT_VECTOR_FUNCTION);
    objects.emplace_back(position, inverseFactor, PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addTarget(const Vector2 &position) {
    // The same weight goes to both terms; with the default of -10, both pull.
    addTarget(position, parameters.getTargetAttraction(), parameters.getTargetAttraction());
}

void SoccerPotentialField::addTargetDipole(const Vector2 &position, double angle, double unitFactor,
                                           double inverseFactor) {
    addTarget(position, unitFactor, inverseFactor);
    // The pole sits dipoleDisplacement along angle from the target, 0.5 m by default; for example,
    // angle 0 puts it at target + (0.5, 0).
    const Vector2 pole = position + Vector2(std::cos(angle), std::sin(angle)) * parameters.getDipoleDisplacement();
    // The weight is the negated inverse factor, so a pulling target (-10) gets a pushing pole
    // (+10) of equal 1/r strength.
    objects.emplace_back(pole, -inverseFactor, PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addTargetDipole(const Vector2 &position, double angle) {
    addTargetDipole(position, angle, parameters.getTargetAttraction(), parameters.getTargetAttraction());
}

void SoccerPotentialField::addXFieldBorder(const Vector2 &p) {
    const double halfLength = modeling::FieldDescription::FIELD_LENGTH / 2.0;
    // These are point sources, not lines: placed at the same y as p, each is the nearest point of
    // its goal line to p, so they stand for the lines only near p.
    objects.emplace_back(Vector2(-halfLength, p.y), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
    objects.emplace_back(Vector2(halfLength, p.y), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addYFieldBorder(const Vector2 &p) {
    const double halfWidth = modeling::FieldDescription::FIELD_WIDTH / 2.0;
    // As for the goal lines, but level with p in x.
    objects.emplace_back(Vector2(p.x, -halfWidth), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
    objects.emplace_back(Vector2(p.x, halfWidth), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addRandomField() {
    // The weight is 1/randomRatio, so the default of 5 gives 0.2.
    objects.emplace_back(Vector2(), 1.0 / parameters.getRandomRatio(), PotentialFieldFunctions::RANDOM_FUNCTION);
}

} // namespace potential_field_navigation
} // namespace behavior
} // namespace decision_making
