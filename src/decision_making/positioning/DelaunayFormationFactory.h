#ifndef DECISION_MAKING_POSITIONING_DELAUNAYFORMATIONFACTORY_H
#define DECISION_MAKING_POSITIONING_DELAUNAYFORMATIONFACTORY_H

#include <array>
#include <memory>
#include <string>

#include "decision_making/positioning/delaunay_triangulation/DelaunayInterpolator.h"

namespace decision_making {
namespace positioning {

// The four formations, read from the ".conf" files of one folder (not its
// subfolders); a file's name without ".conf" chooses its slot, and files of
// other names are ignored. Every slot must be filled, and every file valid:
// otherwise the constructor throws a FormationError naming the folder or the
// file, so that a player never starts with a broken formation.
class DelaunayFormationFactory {
public:
    enum Slot { DEFAULT = 0, OPPONENT_GOAL_KICK = 1, OWN_CORNER_KICK = 2, OWN_GOAL_KICK = 3 };
    static constexpr int SLOT_COUNT = 4;
    // The file stems, by slot.
    static const std::array<std::string, SLOT_COUNT> STEMS;

    using Interpolators = std::array<std::shared_ptr<delaunay_triangulation::DelaunayInterpolator>, SLOT_COUNT>;

    explicit DelaunayFormationFactory(const std::string &folder);

    // Parses and triangulates one file.
    static std::shared_ptr<delaunay_triangulation::DelaunayInterpolator> load(const std::string &path);

    Interpolators getTriangulations() const { return interpolators; }
    const delaunay_triangulation::DelaunayInterpolator &getFormation(Slot slot) const { return *interpolators[slot]; }

private:
    Interpolators interpolators;
};

} // namespace positioning
} // namespace decision_making

#endif
