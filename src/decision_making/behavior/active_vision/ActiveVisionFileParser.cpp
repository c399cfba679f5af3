/*
 * Reads the head-control table and answers lookups on it. Each constructor gets the whole text and
 * hands it to parse. parse skips the header line, checks the four counts against the grid and
 * reads N_RECORDS five-number records, keeping the last number of each; it refuses anything after
 * them. Numbers walks the fields and reports the line of a fault. Lookups clamp each coordinate to
 * a grid index, and recordIndex maps the four indices into the shared vector.
 */
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "decision_making/behavior/active_vision/ActiveVisionFileError.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {
namespace active_vision {

namespace {

using tesmera_lib::math::MathUtils;

// Walks the numbers of the text after its header line, counting lines for
// the messages.
class Numbers {
public:
    Numbers(const std::string &text, const std::string &name) : text(text), name(name) {
        const std::size_t header = text.find('\n');
        // A text with no newline is all header, so the first count read finds the end and fails as
        // a file ending before nX.
        position = header == std::string::npos ? text.size() : header + 1;
        line = 2;
    }

    [[noreturn]] void fail(const std::string &what) const {
        throw ActiveVisionFileError("active-vision file \"" + name + "\", line " + std::to_string(line) + ": " + what);
    }

    // False at the end of the text.
    bool skipBlanks() {
        while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) {
            if (text[position] == '\n') {
                ++line;
            }
            ++position;
        }
        return position < text.size();
    }

    // The next field, which must be a finite number; false at the end of
    // the text.
    bool next(double &value) {
        if (!skipBlanks()) {
            return false;
        }
        const char *start = text.c_str() + position;
        char *end = nullptr;
        value = std::strtod(start, &end);
        const std::size_t length = static_cast<std::size_t>(end - start);
        // strtod alone accepts a prefix: "1.5x" gives 1.5 with length 3, and this check refuses it
        // because 'x' follows.
        const bool delimited = position + length == text.size() ||
                               std::isspace(static_cast<unsigned char>(text[position + length]));
        // strtod also parses "inf" and "nan", which isfinite refuses; a length of 0 means no
        // number was found at all.
        if (length == 0 || !delimited || !std::isfinite(value)) {
            std::size_t fieldEnd = position;
            while (fieldEnd < text.size() && !std::isspace(static_cast<unsigned char>(text[fieldEnd]))) {
                ++fieldEnd;
            }
            fail("\"" + text.substr(position, std::min<std::size_t>(fieldEnd - position, 40)) +
                 "\" is not a number");
        }
        position += length;
        return true;
    }

private:
    const std::string &text;
    const std::string &name;
    std::size_t position;
    int line;
};

int clampIndex(double index, int count) {
    // A NaN lands in the first cell rather than anywhere.
    if (!(index > 0.0)) {
        return 0;
    }
    return index >= count - 1 ? count - 1 : static_cast<int>(index);
}

} // namespace

ActiveVisionFileParser::ActiveVisionFileParser(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ActiveVisionFileError("active-vision file \"" + path + "\" cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    parse(text.str(), path);
}

ActiveVisionFileParser ActiveVisionFileParser::shared(const std::string &path) {
    // The agent runs on one thread; a file that failed is not remembered.
    static std::map<std::string, ActiveVisionFileParser> read;
    const auto found = read.find(path);
    if (found != read.end()) {
        // Returns a copy, which shares the cached table rather than duplicating it.
        return found->second;
    }
    return read.emplace(path, ActiveVisionFileParser(path)).first->second;
}

ActiveVisionFileParser::ActiveVisionFileParser(std::istream &input, const std::string &name) {
    std::ostringstream text;
    text << input.rdbuf();
    parse(text.str(), name);
}

ActiveVisionFileParser::ActiveVisionFileParser(std::vector<double> values) {
    if (values.size() != static_cast<std::size_t>(N_RECORDS)) {
        throw std::invalid_argument("an active-vision table holds " + std::to_string(N_RECORDS) + " values, not " +
                                    std::to_string(values.size()));
    }
    table = std::make_shared<const std::vector<double>>(std::move(values));
}

void ActiveVisionFileParser::parse(const std::string &text, const std::string &name) {
    Numbers numbers(text, name);
    const int grid[] = {N_X, N_Y, N_PAN, N_TILT};
    const char *labels[] = {"nX", "nY", "nPan", "nTilt"};
    for (int i = 0; i < 4; ++i) {
        double count = 0.0;
        if (!numbers.next(count)) {
            numbers.fail(std::string("the file ends before its count ") + labels[i]);
        }
        // Compared as doubles: "31" and "31.0" both pass for nX, while "31.5" fails.
        if (count != grid[i]) {
            std::ostringstream what;
            what << "count " << labels[i] << " is " << count << ", the grid has " << grid[i];
            numbers.fail(what.str());
        }
    }
    std::vector<double> values(static_cast<std::size_t>(N_RECORDS));
    for (int record = 0; record < N_RECORDS; ++record) {
        double field = 0.0;
        // All five fields go through next, so a non-number in any column is refused even though
        // only the last is stored.
        for (int i = 0; i < 5; ++i) {
            if (!numbers.next(field)) {
                numbers.fail("the file ends after " + std::to_string(record) + " of the " +
                             std::to_string(N_RECORDS) + " records its counts announce");
            }
        }
        // Only the fifth field, the value, is kept.
        values[static_cast<std::size_t>(record)] = field;
    }
    if (numbers.skipBlanks()) {
        numbers.fail("more than the " + std::to_string(N_RECORDS) + " records its counts announce");
    }
    table = std::make_shared<const std::vector<double>>(std::move(values));
}

double ActiveVisionFileParser::getCostValue(const tesmera_lib::math::Pose2D &pose, double pan, double tilt) const {
    // Adding the heading turns the head pan into the gaze pan in the field frame; it is normalized
    // before panIndex, whose grid spans -pi to pi.
    return getValue(xIndex(pose.translationX), yIndex(pose.translationY),
                    panIndex(MathUtils::normalizeAngle(pan + pose.psi)), tiltIndex(tilt));
}

double ActiveVisionFileParser::getValue(int x, int y, int pan, int tilt) const {
    // The indices must lie within the grid, as the *Index helpers ensure. x varies fastest, so (1,
    // 0, 0, 0) is value 1 and (0, 1, 0, 0) is value 31.
    return (*table)[static_cast<std::size_t>(recordIndex(x, y, pan, tilt))];
}

int ActiveVisionFileParser::xIndex(double x) {
    // Floor picks the cell the coordinate falls in: x = 0.4 gives floor(15.4) = 15, and x = 20,
    // off the field, gives 35, clamped to 30.
    return clampIndex(std::floor((x - INITIAL_X) / DX), N_X);
}

int ActiveVisionFileParser::yIndex(double y) {
    return clampIndex(std::floor((y - INITIAL_Y) / DY), N_Y);
}

int ActiveVisionFileParser::panIndex(double gazePan) {
    // Round picks the nearest grid pan: a gaze of 0 gives (0 + pi) / (pi/32) = 32, the middle of
    // 65.
    return clampIndex(std::round((gazePan - INITIAL_PAN) / DPAN), N_PAN);
}

int ActiveVisionFileParser::tiltIndex(double tilt) {
    // DTILT is the tilt span over 7, giving 8 values; tilt 0 gives 0.672 / 0.170 ≈ 3.96, rounded
    // to 4.
    return clampIndex(std::round((tilt - INITIAL_TILT) / DTILT), N_TILT);
}

} // namespace active_vision
} // namespace behavior
} // namespace decision_making
