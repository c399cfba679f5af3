/*
 * Reads the four formation files of one folder into one DelaunayInterpolator per slot. The
 * constructor walks the folder and hands each recognised file to load, which parses it with
 * DelaunayFileParser and triangulates the samples' ball positions. It then checks that every slot
 * is filled. Any parse, triangulation or completeness failure leaves the constructor as a
 * FormationError, so no half-loaded factory exists.
 */
#include "decision_making/positioning/DelaunayFormationFactory.h"

#include <algorithm>

#include <boost/filesystem.hpp>

#include "decision_making/positioning/DelaunayFileParser.h"
#include "decision_making/positioning/FormationError.h"

namespace decision_making {
namespace positioning {

namespace fs = boost::filesystem;
using delaunay_triangulation::DelaunayInterpolator;
using tesmera_lib::geometry::DelaunayTriangulation;

// Indexed by Slot: entry i is the stem of slot i's file, so this order must follow the enum
// values.
const std::array<std::string, DelaunayFormationFactory::SLOT_COUNT> DelaunayFormationFactory::STEMS = {
    "default-formation", "opponent-goal-kick-formation", "own-corner-kick-formation", "own-goal-kick-formation"};

std::shared_ptr<DelaunayInterpolator> DelaunayFormationFactory::load(const std::string &path) {
    const DelaunayFileParser parser(path);
    auto triangulation = std::make_unique<DelaunayTriangulation>();
    // The parser refuses repeated ball positions, so vertex i is sample i.
    for (const auto &ball : parser.getPositions()) {
        triangulation->addVertex(ball.x, ball.y);
    }
    triangulation->compute();
    // Fewer than three samples, or samples all on one line, give no triangle; this is caught here
    // so the message names the file rather than coming from the interpolator's own check.
    if (triangulation->getTriangles().empty()) {
        throw FormationError("formation file \"" + path + "\": the ball positions of its " +
                             std::to_string(parser.getPositions().size()) +
                             " samples span no triangle (at least three, not all on one line, are needed)");
    }
    return std::make_shared<DelaunayInterpolator>(std::move(triangulation), parser.getPredefinedPositions());
}

DelaunayFormationFactory::DelaunayFormationFactory(const std::string &folder) {
    // The error_code overload keeps a missing or unreadable folder from throwing a filesystem
    // error, so it is reported as a FormationError instead.
    boost::system::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw FormationError("formation folder \"" + folder + "\" does not exist or is no folder");
    }
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        const fs::path &path = entry.path();
        if (path.extension() != ".conf" || !fs::is_regular_file(entry.status())) {
            continue;
        }
        // An exact, case-sensitive match of the name without extension: "default-formation.conf"
        // lands in slot 0, while "Default-formation.conf" is ignored.
        const auto stem = std::find(STEMS.begin(), STEMS.end(), path.stem().string());
        if (stem != STEMS.end()) {
            interpolators[stem - STEMS.begin()] = load(path.string());
        }
    }
    // Collects every empty slot into one message, e.g. "own-corner-kick-formation.conf",
    // "own-goal-kick-formation.conf", so a single error lists them all.
    std::string missing;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (!interpolators[slot]) {
            missing += (missing.empty() ? "\"" : ", \"") + STEMS[slot] + ".conf\"";
        }
    }
    if (!missing.empty()) {
        throw FormationError("formation folder \"" + folder + "\" lacks " + missing);
    }
}

} // namespace positioning
} // namespace decision_making
