#ifndef DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_SOCCERPOTENTIALFIELD_H
#define DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_SOCCERPOTENTIALFIELD_H

#include <vector>

#include "decision_making/behavior/potential_field_navigation/PotentialFieldParameters.h"
#include "tesmera_lib/artificial_intelligence/potential_field/PotentialField.h"
#include "tesmera_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"
#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {
namespace potential_field_navigation {

// A potential field of soccer objects (field frame, m), weighted by the
// parameters. Each add appends; clear empties the field for the next build.
class SoccerPotentialField : public tesmera_lib::artificial_intelligence::potential_field::PotentialField {
public:
    using Vector2 = tesmera_lib::math::Vector2<double>;
    using Object = tesmera_lib::artificial_intelligence::potential_field::PotentialFieldObject;

    explicit SoccerPotentialField(const PotentialFieldParameters &parameters = PotentialFieldParameters());

    // Plain 1/r repulsion.
    void addTeammate(const Vector2 &position);
    void addOpponent(const Vector2 &position);
    // 1/r^2 repulsion and a 1/r^2 swirl round the player: looking from the
    // point at the player, passRight slides the point past it on the right
    // (counter-clockwise round the player), otherwise on the left.
    void addTeammate(const Vector2 &position, bool passRight);
    void addOpponent(const Vector2 &position, bool passRight);
    // Each of the players within radius of centre, passed on the side that
    // keeps the way ahead (a direction from centre) clear: passRight when
    // the way lies clockwise of the player as seen from centre.
    void addTeammatesNear(const std::vector<Vector2> &players, const Vector2 &centre, const Vector2 &way,
                          double radius);
    void addOpponentsNear(const std::vector<Vector2> &players, const Vector2 &centre, const Vector2 &way,
                          double radius);
    // A unit pull weighted unitFactor and a 1/r pull weighted inverseFactor
    // (negative factors pull).
    void addTarget(const Vector2 &position, double unitFactor, double inverseFactor);
    void addTarget(const Vector2 &position);
    // The target plus a push from a point dipole displacement away in
    // direction angle (rad): the path arrives from the other side.
    void addTargetDipole(const Vector2 &position, double angle, double unitFactor, double inverseFactor);
    void addTargetDipole(const Vector2 &position, double angle);
    // Pushes from the two goal lines (x = -15, 15) level with p.
    void addXFieldBorder(const Vector2 &p);
    // Pushes from the two touch lines (y = -10, 10) level with p.
    void addYFieldBorder(const Vector2 &p);
    void addRandomField();
    void clear() { objects.clear(); }

    Vector2 calculateFieldDirection(const Vector2 &point) const { return calculateDirection(point, objects); }
    const std::vector<Object> &getObjects() const { return objects; }

private:
    void addPlayer(const Vector2 &position, double repulsion, bool passRight);
    void addPlayersNear(const std::vector<Vector2> &players, const Vector2 &centre, const Vector2 &way,
                        double radius, double repulsion);

    PotentialFieldParameters parameters;
    std::vector<Object> objects;
};

} // namespace potential_field_navigation
} // namespace behavior
} // namespace decision_making

#endif
