/*
 * Reads a formation file into parallel lists: ball positions and, for each ball, TEAM_SIZE player
 * positions, all scaled from the 2D soccer field to this field. A sample opens with a "Ball" line,
 * continues with player lines and closes with "-----" or "End". Lines outside a sample that do not
 * start with "Ball" are skipped. A malformed number, short line, wrong player count, repeated ball
 * position or unclosed sample throws a FormationError naming the file and line.
 */
#include "decision_making/positioning/DelaunayFileParser.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "decision_making/positioning/FormationError.h"
#include "modeling/FieldDescription.h"
#include "tesmera_lib/geometry/delaunay/DelaunayTriangulation.h"

namespace decision_making {
namespace positioning {

namespace {

using modeling::FieldDescription;
using tesmera_lib::geometry::DelaunayTriangulation;
using tesmera_lib::geometry::Vector2D;

// Factors from the 2D soccer field's size to this field's, applied to every x and y read.
constexpr double X_SCALE = FieldDescription::FIELD_LENGTH / FieldDescription::SOCCER_2D_FIELD_LENGTH;
constexpr double Y_SCALE = FieldDescription::FIELD_WIDTH / FieldDescription::SOCCER_2D_FIELD_WIDTH;

std::vector<std::string> splitFields(const std::string &line) {
    std::istringstream stream(line);
    std::vector<std::string> fields;
    std::string field;
    while (stream >> field) {
        fields.push_back(field);
    }
    return fields;
}

bool closesSample(const std::string &field) { return field == "-----" || field == "End"; }

// Reports faults at one line of one file.
class LineErrors {
public:
    explicit LineErrors(const std::string &path) : path(path) {}

    void at(int line) { currentLine = line; }
    [[noreturn]] void fail(const std::string &what) const {
        throw FormationError("formation file \"" + path + "\", line " + std::to_string(currentLine) + ": " + what);
    }

    // The whole field must be a finite number.
    double number(const std::string &field) const {
        char *end = nullptr;
        const double value = std::strtod(field.c_str(), &end);
        // Rejects an empty parse, trailing characters such as "1.5m", and values such as nan or
        // inf that strtod accepts.
        if (end == field.c_str() || *end != '\0' || !std::isfinite(value)) {
            fail("\"" + field + "\" is not a number");
        }
        return value;
    }

    Vector2D point(const std::vector<std::string> &fields, const char *what) const {
        if (fields.size() < 3) {
            fail(std::string(what) + " line needs x and y");
        }
        // The first field is the line's label and is not read; only fields 1 and 2 are used, and
        // any further fields are ignored.
        return Vector2D(number(fields[1]) * X_SCALE, number(fields[2]) * Y_SCALE);
    }

private:
    const std::string &path;
    int currentLine = 0;
};

} // namespace

DelaunayFileParser::DelaunayFileParser(const std::string &path) : path(path) {
    std::ifstream file(path);
    if (!file) {
        throw FormationError("formation file \"" + path + "\" cannot be read");
    }
    LineErrors errors(path);
    std::vector<int> sampleLines;
    bool inSample = false;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        errors.at(line);
        const std::vector<std::string> fields = splitFields(text);
        const std::string first = fields.empty() ? std::string() : fields[0];
        // Built before the branches so that error messages name the line where the current
        // sample's Ball was read.
        const std::string sample = inSample ? "sample from line " + std::to_string(sampleLines.back()) : "";
        if (first == "Ball") {
            if (inSample) {
                errors.fail(sample + " is not closed with \"-----\" or \"End\"");
            }
            const Vector2D ball = errors.point(fields, "\"Ball\"");
            for (std::size_t i = 0; i < ballPositions.size(); ++i) {
                // Compared as squared distances against the triangulation's DUPLICATE_DISTANCE2;
                // sampleLines[i] is the Ball line of the earlier, matching sample.
                if (ballPositions[i].dist2(ball) < DelaunayTriangulation::DUPLICATE_DISTANCE2) {
                    errors.fail("ball position repeats the sample from line " + std::to_string(sampleLines[i]));
                }
            }
            ballPositions.push_back(ball);
            playerPositions.emplace_back();
            sampleLines.push_back(line);
            inSample = true;
        } else if (inSample && closesSample(first)) {
            const std::size_t players = playerPositions.back().size();
            if (players != TEAM_SIZE) {
                errors.fail(sample + " has " + std::to_string(players) + " players, " + std::to_string(TEAM_SIZE) +
                            " expected");
            }
            inSample = false;
        } else if (inSample) {
            // Checked before the push, so the error fires on the first player line beyond
            // TEAM_SIZE; a blank line inside a sample reaches point() and fails for lacking x and
            // y.
            if (playerPositions.back().size() == TEAM_SIZE) {
                errors.fail(sample + " has more than " + std::to_string(TEAM_SIZE) + " players");
            }
            playerPositions.back().push_back(errors.point(fields, "player"));
        }
    }
    if (inSample) {
        // Points the report at the unclosed sample's Ball line rather than at the file's last
        // line.
        errors.at(sampleLines.back());
        errors.fail("sample is not closed with \"-----\" or \"End\" before the end of the file");
    }
}

} // namespace positioning
} // namespace decision_making
