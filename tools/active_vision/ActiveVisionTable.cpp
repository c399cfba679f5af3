// Writes the head-control table that ActiveVision reads: for every cell of
// its grid (own position x, y; gaze pan in the field frame; neck tilt), how
// much looking that way is worth for self-localisation. Run from the
// repository, after building:
//
//   build/tesmera-active-vision-table configuration/core/active_vision/default_active_vision.txt
//
// (without an argument it writes to standard output). The output depends on
// nothing but the constants below, the field's landmarks and lines, and the
// grid of ActiveVisionFileParser, so running it again gives the same file.
//
// The value of a cell is a weighted count of what the camera would see from
// there, as the localizer uses it:
// - each corner flag and goal post inside the camera's field of view counts
//   1 / (1 + d / USEFUL_RANGE), d its distance on the ground: far landmarks
//   still give a bearing, but a less certain position;
// - each metre of field line in view and nearer than LINE_RANGE counts
//   LINE_WEIGHT with the same distance weight: ten metres of line are worth
//   about half a landmark, since a line fixes only the distance to it and
//   the heading across it.
// The camera sits CAMERA_HEIGHT above the ground, looks along the gaze pan
// raised by the tilt, and sees 120° across and 120° up and down, as the
// server's camera does. The values of one position are divided by the best
// of them, so that at every place the best direction is worth 1 and the
// trade with the ball weighs the same all over the field.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"
#include "modeling/FieldDescription.h"
#include "representations/FlagType.h"
#include "representations/GoalPostType.h"
#include "tesmera_lib/math/MathUtils.h"

namespace {

using Grid = decision_making::behavior::active_vision::ActiveVisionFileParser;
using modeling::FieldDescription;
using tesmera_lib::math::MathUtils;

constexpr double CAMERA_HEIGHT = 0.5;             // m
constexpr double HALF_APERTURE = 1.0471975511965976;  // rad, half of 120°
constexpr double USEFUL_RANGE = 15.0;             // m
constexpr double LINE_RANGE = 10.0;               // m
constexpr double LINE_WEIGHT = 0.05;              // per metre of line
constexpr double LINE_STEP = 0.25;                // m between line samples

struct Point {
    double x, y, z;
};

// The localizer's field lines (the centre circle is not among them).
const double FIELD_LINES[][4] = {
    {-15, 10, 15, 10},   {15, -10, 15, 10},   {-15, -10, 15, -10}, {-15, -10, -15, 10},
    {0, -10, 0, 10},     {13.2, 3, 13.2, -3}, {13.2, 3, 15, 3},    {13.2, -3, 15, -3},
    {-13.2, 3, -13.2, -3}, {-13.2, 3, -15, 3}, {-13.2, -3, -15, -3},
};

std::vector<Point> landmarks() {
    FieldDescription field;
    std::vector<Point> points;
    for (int flag = 0; flag < representations::FlagType::NONE; ++flag) {
        const auto &p = field.getFlagKnownPosition(static_cast<representations::FlagType::FLAG_TYPE>(flag));
        points.push_back({p.x, p.y, p.z});
    }
    for (int post = 0; post < representations::GoalPostType::NONE; ++post) {
        const auto &p = field.getGoalPostKnownPosition(static_cast<representations::GoalPostType::GOAL_POST_TYPE>(post));
        points.push_back({p.x, p.y, p.z});
    }
    return points;
}

// Points LINE_STEP apart along every field line, each standing for that
// much line.
std::vector<Point> lineSamples() {
    std::vector<Point> points;
    for (const auto &line : FIELD_LINES) {
        const double length = std::hypot(line[2] - line[0], line[3] - line[1]);
        const int count = static_cast<int>(std::round(length / LINE_STEP));
        for (int i = 0; i < count; ++i) {
            const double s = (i + 0.5) / count;
            points.push_back({line[0] + s * (line[2] - line[0]), line[1] + s * (line[3] - line[1]), 0.0});
        }
    }
    return points;
}

// The camera at (x, y, CAMERA_HEIGHT) looking along `gaze` (field frame)
// raised by `tilt`.
class Camera {
public:
    Camera(double x, double y, double gaze, double tilt)
        : x(x), y(y), cosGaze(std::cos(gaze)), sinGaze(std::sin(gaze)), cosTilt(std::cos(tilt)),
          sinTilt(std::sin(tilt)) {}

    bool sees(const Point &p) const {
        const double dx = p.x - x;
        const double dy = p.y - y;
        const double dz = p.z - CAMERA_HEIGHT;
        const double ahead = cosGaze * dx + sinGaze * dy;
        const double side = -sinGaze * dx + cosGaze * dy;
        const double forward = cosTilt * ahead + sinTilt * dz;
        const double up = -sinTilt * ahead + cosTilt * dz;
        return std::fabs(std::atan2(side, forward)) <= HALF_APERTURE &&
               std::fabs(std::atan2(up, std::hypot(forward, side))) <= HALF_APERTURE;
    }

    double groundDistance(const Point &p) const { return std::hypot(p.x - x, p.y - y); }

private:
    double x, y, cosGaze, sinGaze, cosTilt, sinTilt;
};

double rangeWeight(double distance) { return 1.0 / (1.0 + distance / USEFUL_RANGE); }

double viewValue(const Camera &camera, const std::vector<Point> &marks, const std::vector<Point> &lines) {
    double value = 0.0;
    for (const Point &p : marks) {
        if (camera.sees(p)) {
            value += rangeWeight(camera.groundDistance(p));
        }
    }
    for (const Point &p : lines) {
        const double distance = camera.groundDistance(p);
        if (distance <= LINE_RANGE && camera.sees(p)) {
            value += LINE_WEIGHT * LINE_STEP * rangeWeight(distance);
        }
    }
    return value;
}

// Short numbers keep the file small: at most two decimals, no trailing
// zeros ("-3.14", "0.5", "1", "0").
std::string shortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number(text);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 2) {
        std::cerr << "usage: " << argv[0] << " [output file]\n";
        return 2;
    }
    const std::vector<Point> marks = landmarks();
    const std::vector<Point> lines = lineSamples();
    std::vector<double> values(static_cast<std::size_t>(Grid::N_RECORDS));
    for (int i = 0; i < Grid::N_X; ++i) {
        for (int j = 0; j < Grid::N_Y; ++j) {
            double best = 0.0;
            for (int k = 0; k < Grid::N_PAN; ++k) {
                for (int l = 0; l < Grid::N_TILT; ++l) {
                    const Camera camera(Grid::xOf(i), Grid::yOf(j), Grid::panOf(k), Grid::tiltOf(l));
                    const double value = viewValue(camera, marks, lines);
                    values[static_cast<std::size_t>(Grid::recordIndex(i, j, k, l))] = value;
                    best = std::max(best, value);
                }
            }
            for (int k = 0; k < Grid::N_PAN; ++k) {
                for (int l = 0; l < Grid::N_TILT; ++l) {
                    double &value = values[static_cast<std::size_t>(Grid::recordIndex(i, j, k, l))];
                    value = best > 0.0 ? value / best : 0.0;
                }
            }
        }
    }

    std::ofstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << argv[0] << ": cannot write " << argv[1] << "\n";
            return 1;
        }
    }
    std::ostream &out = argc == 2 ? file : std::cout;
    out << "active-vision table by tools/active_vision/ActiveVisionTable.cpp: x y gaze-pan tilt value "
           "(m, m, rad field frame, rad, 0..1)\n";
    out << Grid::N_X << ' ' << Grid::N_Y << ' ' << Grid::N_PAN << ' ' << Grid::N_TILT << '\n';
    for (int l = 0; l < Grid::N_TILT; ++l) {
        const std::string tilt = shortNumber(Grid::tiltOf(l));
        for (int k = 0; k < Grid::N_PAN; ++k) {
            const std::string pan = shortNumber(Grid::panOf(k));
            for (int j = 0; j < Grid::N_Y; ++j) {
                for (int i = 0; i < Grid::N_X; ++i) {
                    out << shortNumber(Grid::xOf(i)) << ' ' << shortNumber(Grid::yOf(j)) << ' ' << pan << ' ' << tilt
                        << ' ' << shortNumber(values[static_cast<std::size_t>(Grid::recordIndex(i, j, k, l))])
                        << '\n';
                }
            }
        }
    }
    out.flush();
    if (!out) {
        std::cerr << argv[0] << ": writing the table failed\n";
        return 1;
    }
    return 0;
}
