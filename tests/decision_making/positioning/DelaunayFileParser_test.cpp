/*
 * Tests the formation file parser. Each sample is a "Ball x y" line followed by eleven "number x
 * y" lines and closed by "-----" or "End". Text outside samples is skipped. Coordinates are scaled
 * from the file's 105 x 68 units to the 30 x 20 field. Every fault throws FormationError, whose
 * message starts with the file path and the line number and then names the fault. A file that
 * cannot be read is reported without a line number.
 */
#include "decision_making/positioning/DelaunayFileParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormationFiles.h"
#include "decision_making/positioning/FormationError.h"

using decision_making::positioning::DelaunayFileParser;
using decision_making::positioning::FormationError;
using decision_making::positioning::testing::TemporaryFolder;

namespace {

// These factors turn the file's 105 x 68 units into metres on the 30 x 20 field.
constexpr double X_SCALE = 30.0 / 105.0;
constexpr double Y_SCALE = 20.0 / 68.0;

// Line k reads "k k -k": the player number, then x = k and y = -k. For example, players(2) gives
// "1 1 -1\n2 2 -2\n".
std::string players(int count, const std::string &separator = " ") {
    std::string text;
    for (int k = 1; k <= count; ++k) {
        text += std::to_string(k) + separator + std::to_string(k) + separator + std::to_string(-k) + "\n";
    }
    return text;
}

// The file mixes a header, a comment, blank lines and stray text between samples, and also tabs,
// trailing words and a CR line end. Only the two samples may come through.
TEST(DelaunayFileParserTest, ReadsSamplesScaledToOurField) {
    TemporaryFolder folder;
    const std::string path = folder.write(
        "f.conf", "Formation test\n# comments and blank lines between samples are skipped\n\n"
                  "Ball 10.5 -6.8\n" +
                      players(11) + "-----\nnot a sample\nBall\t-52.5\t34   trailing words\r\n" +
                      players(11, "\t") + "End\n");
    const DelaunayFileParser parser(path);
    const auto balls = parser.getPositions();
    const auto samples = parser.getPredefinedPositions();
    ASSERT_EQ(balls.size(), 2u);
    ASSERT_EQ(samples.size(), 2u);
    // Ball 10.5 * 30/105 = 3.0 and -6.8 * 20/68 = -2.0. The second ball, (-52.5, 34), is a field
    // corner and scales to (-15, 10).
    EXPECT_NEAR(balls[0].x, 3.0, 1e-12);
    EXPECT_NEAR(balls[0].y, -2.0, 1e-12);
    EXPECT_NEAR(balls[1].x, -15.0, 1e-12);
    EXPECT_NEAR(balls[1].y, 10.0, 1e-12);
    for (const auto &sample : samples) {
        ASSERT_EQ(sample.size(), 11u);
        for (int k = 0; k < 11; ++k) {
            EXPECT_DOUBLE_EQ(sample[k].x, (k + 1) * X_SCALE);
            EXPECT_DOUBLE_EQ(sample[k].y, -(k + 1) * Y_SCALE);
        }
    }
}

struct BadFile {
    const char *name;
    std::string text;
    int line;
    const char *fault;
};

// Every fault ends the start-up with the file, the line and what is wrong.
TEST(DelaunayFileParserTest, FaultsAreRefusedNamingTheFileAndTheLine) {
    const std::vector<BadFile> cases = {
        {"too few players", "head\nBall 0 0\n" + players(10) + "-----\n", 13, "sample from line 2 has 10 players, 11 expected"},
        {"too many players", "Ball 0 0\n" + players(12) + "-----\n", 13, "sample from line 1 has more than 11 players"},
        {"short ball line", "Ball 3\n" + players(11) + "-----\n", 1, "\"Ball\" line needs x and y"},
        {"short player line", "Ball 0 0\n" + players(4) + "5 3\n", 6, "player line needs x and y"},
        {"blank line in a sample", "Ball 0 0\n" + players(4) + "\n", 6, "player line needs x and y"},
        {"word for a number", "Ball 0 zero\n", 1, "\"zero\" is not a number"},
        {"number with a tail", "Ball 0 0\n1 2 3\n2 4x 5\n", 3, "\"4x\" is not a number"},
        {"not finite", "Ball 0 0\n1 nan 3\n", 2, "\"nan\" is not a number"},
        {"too large", "Ball 1e400 0\n", 1, "\"1e400\" is not a number"},
        {"left open", "Ball 0 0\n" + players(11) + "Ball 5 5\n", 13, "sample from line 1 is not closed"},
        {"open at the end", "x\nBall 0 0\n" + players(11), 2, "sample is not closed with \"-----\" or \"End\" before the end"},
        {"repeated ball", "Ball 1 1\n" + players(11) + "End\nBall 1.0001 1\n" + players(11) + "End\n", 14,
         "ball position repeats the sample from line 1"},
    };
    TemporaryFolder folder;
    for (const BadFile &c : cases) {
        // Every case overwrites the same bad.conf, so the expected path is the same each time.
        const std::string path = folder.write("bad.conf", c.text);
        try {
            DelaunayFileParser parser(path);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const FormationError &error) {
            const std::string message = error.what();
            const std::string where = "formation file \"" + path + "\", line " + std::to_string(c.line) + ": ";
            // rfind with a start of 0 only matches at position 0, so this checks that the message
            // begins with the file and line prefix.
            EXPECT_EQ(message.rfind(where, 0), 0u) << c.name << ": " << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.name << ": " << message;
        }
    }
}

// Nothing is written to the path, so opening the file fails. The message must then be exactly
// this, with no line number.
TEST(DelaunayFileParserTest, AFileThatCannotBeReadIsNamed) {
    TemporaryFolder folder;
    const std::string path = folder.folder() + "absent.conf";
    try {
        DelaunayFileParser parser(path);
        ADD_FAILURE() << "accepted";
    } catch (const FormationError &error) {
        EXPECT_EQ(std::string(error.what()), "formation file \"" + path + "\" cannot be read");
    }
}

} // namespace
