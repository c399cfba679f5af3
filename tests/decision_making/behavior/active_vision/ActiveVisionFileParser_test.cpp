/*
 * Tests ActiveVisionFileParser, which holds a table of values over field x, field y, gaze pan and
 * tilt. It loads the table from a text file or stream, or from a vector of values, and looks
 * values up by cell or by robot pose. Parsing happens in the constructor, and any problem throws
 * ActiveVisionFileError with the file name and a line number. Static index functions map
 * continuous values to cells, clamped to the grid. The vector constructor lets the lookups be
 * checked against record numbers.
 */
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decision_making/behavior/active_vision/ActiveVisionFileError.h"

namespace decision_making::behavior::active_vision {
namespace {

using Grid = ActiveVisionFileParser;
using tesmera_lib::math::Pose2D;

const double PI = 3.141592653589793;

// A file in the table's format whose counts line and records the test
// chooses; every value is 0.5.
std::string fileText(const std::string &counts, int records) {
    std::ostringstream text;
    text << "header\n" << counts << "\n";
    for (int r = 0; r < records; ++r) {
        // A header line comes first, then the four counts, then records of five numbers whose last
        // is the cell value.
        text << "-15 -10 -3.14 -0.67 0.5\n";
    }
    return text.str();
}

// The message of the error that parsing `text` raises; empty if none.
std::string errorOf(const std::string &text) {
    std::istringstream input(text);
    try {
        ActiveVisionFileParser parser(input, "table.txt");
    } catch (const ActiveVisionFileError &error) {
        return error.what();
    }
    return "";
}

TEST(ActiveVisionFileParser, RefusesCountsOtherThanTheGridShortFilesAndBadNumbers) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {fileText("30 21 65 8", 0), "line 2: count nX is 30, the grid has 31"},
        {fileText("31 20 65 8", 0), "count nY is 20"},
        {fileText("31 21 64 8", 0), "count nPan is 64"},
        {fileText("31 21 65 7", 0), "count nTilt is 7"},
        {fileText("31 21 65", 0), "the file ends before its count nTilt"},
        {fileText("31 21 65 8", 10), "the file ends after 10 of the 338520 records its counts announce"},
        {fileText("31 21 65 8", 0), "the file ends after 0 of the 338520"},
        {fileText("31 21 65 8", 2) + "-15 -10 -3.14 -0.67 0.5x\n", "line 5: \"0.5x\" is not a number"},
        {fileText("31 21 65 8", 1) + "-15 -10 nan -0.67 0.5\n", "line 4: \"nan\" is not a number"},
        {fileText("31 x 65 8", 0), "line 2: \"x\" is not a number"},
        {fileText("31 21 65 8", Grid::N_RECORDS + 1), "more than the 338520 records its counts announce"},
    };
    // Each message must name the file and contain its fragment. The record count 338520 is 31 × 21
    // × 65 × 8.
    for (const auto &c : cases) {
        const std::string message = errorOf(c.text);
        EXPECT_NE(std::string::npos, message.find("active-vision file \"table.txt\"")) << message;
        EXPECT_NE(std::string::npos, message.find(c.expected)) << message;
    }
    // Exactly N_RECORDS records load without error; one more is refused, as the last case shows.
    EXPECT_EQ("", errorOf(fileText("31 21 65 8", Grid::N_RECORDS))) << "a whole file loads";
    // The path constructor also throws when the file cannot be opened.
    EXPECT_THROW(ActiveVisionFileParser("/nonexistent/table.txt"), ActiveVisionFileError);
}

TEST(ActiveVisionFileParser, IndicesTakeTheCellOrTheNearestGridValueClampedToTheGrid) {
    const struct {
        double x;
        int index;
    } xs[] = {{15.7, 30}, {15.0, 30}, {14.99, 29}, {0.0, 15}, {-0.01, 14}, {-15.0, 0}, {-16.0, 0}, {NAN, 0}};
    for (const auto &c : xs) {
        // x cells are 1 m wide from -15 and truncate to the cell below: 14.99 gives 29 and -0.01
        // gives 14. Values past either end clamp, and NaN gives 0.
        EXPECT_EQ(c.index, Grid::xIndex(c.x)) << "x = " << c.x;
    }
    const struct {
        double y;
        int index;
    } ys[] = {{10.5, 20}, {9.5, 19}, {0.3, 10}, {-10.0, 0}, {-10.2, 0}};
    for (const auto &c : ys) {
        // y truncates the same way from -10, so 9.5 gives 19, not 20.
        EXPECT_EQ(c.index, Grid::yIndex(c.y)) << "y = " << c.y;
    }
    const struct {
        double pan;
        int index;
    } pans[] = {{-PI, 0}, {PI, 64}, {PI - 1e-9, 64}, {0.0, 32}, {0.49 * Grid::DPAN, 32}, {0.51 * Grid::DPAN, 33},
                {-4.0, 0}, {4.0, 64}};
    for (const auto &c : pans) {
        // Pan rounds to the nearest of 65 steps from -π to π: 0.49 of a step gives 32 and 0.51
        // gives 33. Values beyond ±π clamp.
        EXPECT_EQ(c.index, Grid::panIndex(c.pan)) << "gaze pan = " << c.pan;
    }
    const struct {
        double tilt;
        int index;
    } tilts[] = {{-0.7, 0}, {Grid::INITIAL_TILT, 0}, {Grid::INITIAL_TILT + 2.4 * Grid::DTILT, 2},
                 {Grid::INITIAL_TILT + 2.6 * Grid::DTILT, 3}, {Grid::FINAL_TILT, 7}, {0.6, 7}};
    for (const auto &c : tilts) {
        // Tilt also rounds to the nearest step: 2.4 steps gives 2 and 2.6 gives 3.
        EXPECT_EQ(c.index, Grid::tiltIndex(c.tilt)) << "tilt = " << c.tilt;
    }
}

// Every cell's value is its own record number, so a look-up tells which
// cell it read.
std::vector<double> numberedCells() {
    std::vector<double> values(static_cast<std::size_t>(Grid::N_RECORDS));
    for (int r = 0; r < Grid::N_RECORDS; ++r) {
        values[static_cast<std::size_t>(r)] = r;
    }
    return values;
}

TEST(ActiveVisionFileParser, RecordsRunXFastestAndTiltSlowest) {
    std::ostringstream text;
    text << "header\n31 21 65 8\n";
    // Only record order matters, so the first four columns stay zero.
    for (double value : numberedCells()) {
        text << "0 0 0 0 " << value << "\n";
    }
    std::istringstream input(text.str());
    const ActiveVisionFileParser parser(input, "numbered");
    // With numbered records, getValue(i, j, k, l) = i + 31j + 31·21k + 31·21·65l, so x varies
    // fastest and tilt slowest.
    EXPECT_EQ(0.0, parser.getValue(0, 0, 0, 0));
    EXPECT_EQ(1.0, parser.getValue(1, 0, 0, 0));
    EXPECT_EQ(31.0, parser.getValue(0, 1, 0, 0));
    EXPECT_EQ(31.0 * 21, parser.getValue(0, 0, 1, 0));
    EXPECT_EQ(31.0 * 21 * 65, parser.getValue(0, 0, 0, 1));
    EXPECT_EQ(Grid::N_RECORDS - 1.0, parser.getValue(30, 20, 64, 7));
}

TEST(ActiveVisionFileParser, TheCostLooksUpTheGazeInTheFieldFrame) {
    // Every value equals its record index, so getCostValue returns the index of the cell it read.
    const ActiveVisionFileParser parser(numberedCells());
    const struct {
        Pose2D pose;
        double pan, tilt;
        int x, y, gaze, tilt_;
    } cases[] = {
        // Facing +y, the head turned 90° right looks along +x.
        {Pose2D(PI / 2, 3.2, -4.5), -PI / 2, 0.0, 18, 5, 32, 4},
        // Heading 3 and pan 0.5 wrap round to a gaze of -2.78 rad.
        {Pose2D(3.0, 15.7, -16.0), 0.5, -0.7, 30, 0, 4, 0},
        {Pose2D(-3.0, -16.0, 10.9), -0.5, 0.6, 0, 20, 60, 7},
    };
    for (const auto &c : cases) {
        // The gaze is the heading plus the pan, wrapped. In the second case, 3 + 0.5 wraps to
        // -2.78, which rounds to pan cell 4; x 15.7 and y -16 clamp to 30 and 0.
        EXPECT_EQ(Grid::recordIndex(c.x, c.y, c.gaze, c.tilt_), parser.getCostValue(c.pose, c.pan, c.tilt))
            << "at (" << c.pose.translationX << ", " << c.pose.translationY << ", " << c.pose.psi << ") pan " << c.pan;
    }
}

} // namespace
} // namespace decision_making::behavior::active_vision
