#ifndef DECISION_MAKING_POSITIONING_DELAUNAYFILEPARSER_H
#define DECISION_MAKING_POSITIONING_DELAUNAYFILEPARSER_H

#include <string>
#include <vector>

#include "tesmera_lib/geometry/delaunay/Vector2D.h"

namespace decision_making {
namespace positioning {

// Reads one formation file: samples of a ball position and the eleven player
// positions wanted for it, drawn on a 105 x 68 field and scaled here to ours
// (x by 30/105, y by 20/68; metres in the field frame).
//
//   Ball <x> <y>            starts a sample
//   <label> <x> <y>         one line per player, number 1 first (label unread)
//   -----   (or End)        closes the sample
//
// Fields are separated by blanks or tabs; further fields are ignored. Lines
// outside a sample that do not start with "Ball" are comments. Anything else
// (a sample of other than eleven players, a line without x and y, a
// coordinate that is not a number, a sample left open, two samples for the
// same ball position) is refused with a FormationError naming the file and
// the line.
class DelaunayFileParser {
public:
    using Vector2D = tesmera_lib::geometry::Vector2D;

    static constexpr int TEAM_SIZE = 11;

    // Parses the whole file.
    explicit DelaunayFileParser(const std::string &path);

    // The samples' ball positions, in file order.
    std::vector<Vector2D> getPositions() const { return ballPositions; }
    // The samples' player positions, one list of eleven per sample.
    std::vector<std::vector<Vector2D>> getPredefinedPositions() const { return playerPositions; }
    const std::string &getPath() const { return path; }

private:
    std::string path;
    std::vector<Vector2D> ballPositions;
    std::vector<std::vector<Vector2D>> playerPositions;
};

} // namespace positioning
} // namespace decision_making

#endif
