#ifndef DECISION_MAKING_BEHAVIOR_ACTIVE_VISION_ACTIVEVISIONFILEPARSER_H
#define DECISION_MAKING_BEHAVIOR_ACTIVE_VISION_ACTIVEVISIONFILEPARSER_H

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "tesmera_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {
namespace active_vision {

// The head-control table: how much looking in one direction from one place
// is worth, on a grid over the own position (x, y, field frame, m), the
// gaze's pan in the field frame (rad, the head's pan plus the heading) and
// the neck's tilt (rad). Read once from a text file:
//
//   <one header line, not read>
//   nX nY nPan nTilt                    the grid: 31 21 65 8
//   x y pan tilt value                  nX·nY·nPan·nTilt records, x varying
//   ...                                 fastest, then y, pan, and tilt slowest
//
// Only the fifth number of a record is used; the grid fixes the others.
// Counts other than the grid's, a file shorter or longer than its counts,
// and a field that is not a finite number are refused with an
// ActiveVisionFileError naming the file (and the line).
//
// Copies share the table, which never changes once read.
class ActiveVisionFileParser {
public:
    static constexpr double INITIAL_X = -15.0;  // m
    static constexpr double FINAL_X = 15.0;
    static constexpr double DX = 1.0;
    static constexpr double INITIAL_Y = -10.0;  // m
    static constexpr double FINAL_Y = 10.0;
    static constexpr double DY = 1.0;
    static constexpr double INITIAL_PAN = -3.141592653589793;  // rad
    static constexpr double FINAL_PAN = 3.141592653589793;
    static constexpr double DPAN = 0.09817477042468103;  // pi/32
    static constexpr double INITIAL_TILT = -0.6719517620178169;  // rad, -38.5°
    static constexpr double FINAL_TILT = 0.5148721293383272;     // 29.5°
    static constexpr double DTILT = (FINAL_TILT - INITIAL_TILT) / 7;

    static constexpr int N_X = 31;
    static constexpr int N_Y = 21;
    static constexpr int N_PAN = 65;
    static constexpr int N_TILT = 8;
    static constexpr int N_RECORDS = N_X * N_Y * N_PAN * N_TILT;

    explicit ActiveVisionFileParser(const std::string &path);
    // The file at `path`, read at the first call only: every role, and the
    // check at start-up, share one table instead of each reading 7 MB.
    static ActiveVisionFileParser shared(const std::string &path);
    // `name` stands for the file in error messages.
    ActiveVisionFileParser(std::istream &input, const std::string &name);
    // A table already in memory, N_RECORDS values in the file's order;
    // std::invalid_argument for another size.
    explicit ActiveVisionFileParser(std::vector<double> values);

    // The value of looking with the head at (pan, tilt), relative to the
    // torso, from `pose` (x, y, heading); the nearest grid cell, places off
    // the field and angles past the grid's ends taking the border cell.
    double getCostValue(const tesmera_lib::math::Pose2D &pose, double pan, double tilt) const;
    double getValue(int xIndex, int yIndex, int panIndex, int tiltIndex) const;

    // Grid indices, each clamped to the grid: x and y by the cell they fall
    // in, the field-frame gaze pan and the tilt by the nearest grid value.
    static int xIndex(double x);
    static int yIndex(double y);
    static int panIndex(double gazePan);
    static int tiltIndex(double tilt);
    // The grid values themselves.
    static double xOf(int index) { return INITIAL_X + index * DX; }
    static double yOf(int index) { return INITIAL_Y + index * DY; }
    static double panOf(int index) { return INITIAL_PAN + index * DPAN; }
    static double tiltOf(int index) { return INITIAL_TILT + index * DTILT; }
    // Where a cell's value lies among the N_RECORDS: the file's order.
    static int recordIndex(int xIndex, int yIndex, int panIndex, int tiltIndex) {
        return ((tiltIndex * N_PAN + panIndex) * N_Y + yIndex) * N_X + xIndex;
    }

private:
    void parse(const std::string &text, const std::string &name);

    std::shared_ptr<const std::vector<double>> table;
};

} // namespace active_vision
} // namespace behavior
} // namespace decision_making

#endif
