#ifndef TESTS_DECISION_MAKING_POSITIONING_FORMATIONFILES_H
#define TESTS_DECISION_MAKING_POSITIONING_FORMATIONFILES_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

namespace decision_making {
namespace positioning {
namespace testing {

// A fresh folder under the system's temporary one, removed with everything in
// it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder()
        : path(boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("formation-%%%%-%%%%-%%%%")) {
        boost::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    std::string folder() const { return path.string() + "/"; }
    // Writes the file and returns its path.
    std::string write(const std::string &name, const std::string &text) const {
        const boost::filesystem::path file = path / name;
        boost::filesystem::create_directories(file.parent_path());
        std::ofstream(file.string()) << text;
        return file.string();
    }

private:
    boost::filesystem::path path;
};

// One sample in the files' 105 x 68 units.
struct Sample {
    double ballX, ballY;
    std::vector<std::pair<double, double>> players;
};

// Eleven players at (x + k, y + k) for k = 0 ... 10.
inline std::vector<std::pair<double, double>> diagonal(double x, double y) {
    std::vector<std::pair<double, double>> players;
    for (int k = 0; k < 11; ++k) {
        players.emplace_back(x + k, y + k);
    }
    return players;
}

inline std::string formationText(const std::vector<Sample> &samples) {
    std::ostringstream text;
    text.precision(17);
    text << "Formation written by a test\n\n";
    for (const Sample &sample : samples) {
        text << "Ball " << sample.ballX << " " << sample.ballY << "\n";
        for (std::size_t k = 0; k < sample.players.size(); ++k) {
            text << (k + 1) << " " << sample.players[k].first << " " << sample.players[k].second << "\n";
        }
        text << "-----\n";
    }
    return text.str();
}

// The four corners of the 105 x 68 field, each with the same players: a
// formation that does not depend on the ball.
inline std::string fixedFormation(double x, double y) {
    std::vector<Sample> samples;
    for (const auto &[bx, by] : {std::pair{-52.5, -34.0}, {52.5, -34.0}, {52.5, 34.0}, {-52.5, 34.0}}) {
        samples.push_back({bx, by, diagonal(x, y)});
    }
    return formationText(samples);
}

} // namespace testing
} // namespace positioning
} // namespace decision_making

#endif
