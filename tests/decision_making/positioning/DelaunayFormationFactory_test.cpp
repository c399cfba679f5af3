/*
 * Tests DelaunayFormationFactory. It loads one formation per slot from files named after the slot
 * stems in a folder, and ignores every other file. It refuses a missing folder, a folder that
 * lacks any slot file, a file that fails to parse, and a file whose ball positions span no
 * triangle. Each refusal is a FormationError naming the folder or the file. The helpers tell the
 * slots apart by player 1's x, which is set per slot.
 */
#include "decision_making/positioning/DelaunayFormationFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "FormationFiles.h"
#include "decision_making/positioning/FormationError.h"

using decision_making::positioning::DelaunayFormationFactory;
using decision_making::positioning::FormationError;
using decision_making::positioning::testing::fixedFormation;
using decision_making::positioning::testing::TemporaryFolder;
using Ball = tesmera_lib::math::Vector2<double>;

namespace {

// Player 1's x in the slot's formation, in the files' 105 x 68 units.
double firstPlayerX(const DelaunayFormationFactory &factory, DelaunayFormationFactory::Slot slot) {
    // Interpolates at the centre and scales back by 105/30. Because fixedFormation does not depend
    // on the ball, this returns the x the file was written with.
    return factory.getFormation(slot).interpolate(Ball(0, 0))[0].x * 105.0 / 30.0;
}

// Each slot gets its own formation: player 1 at x = 10 * (slot + 1).
void writeAllFour(const TemporaryFolder &folder) {
    // Slot k gets player 1 at x = 10, 20, 30 and 40 for k = 0 to 3.
    for (int slot = 0; slot < DelaunayFormationFactory::SLOT_COUNT; ++slot) {
        folder.write(DelaunayFormationFactory::STEMS[slot] + ".conf", fixedFormation(10.0 * (slot + 1), 0.0));
    }
}

std::string errorOf(const std::string &folder) {
    try {
        DelaunayFormationFactory factory(folder);
    } catch (const FormationError &error) {
        return error.what();
    }
    return "accepted";
}

TEST(DelaunayFormationFactoryTest, EachFileFillsTheSlotOfItsNameAndOtherFilesAreIgnored) {
    TemporaryFolder folder;
    writeAllFour(folder);
    // Each of these files would fail to parse if read. They cover a wrong stem, an extra extension
    // and a subfolder, so the test passing shows none of them is loaded.
    folder.write("old-formation.conf", "Ball nonsense\n");
    folder.write("default-formation.conf.bak", "Ball nonsense\n");
    folder.write("notes.txt", "Ball nonsense\n");
    folder.write("drafts/default-formation.conf", "Ball nonsense\n");
    const DelaunayFormationFactory factory(folder.folder());
    const auto all = factory.getTriangulations();
    for (int slot = 0; slot < DelaunayFormationFactory::SLOT_COUNT; ++slot) {
        // Every slot must hold a triangulation.
        ASSERT_TRUE(all[slot]) << DelaunayFormationFactory::STEMS[slot];
        EXPECT_NEAR(firstPlayerX(factory, DelaunayFormationFactory::Slot(slot)), 10.0 * (slot + 1), 1e-9)
            << DelaunayFormationFactory::STEMS[slot];
    }
}

TEST(DelaunayFormationFactoryTest, AMissingFolderIsNamed) {
    TemporaryFolder folder;
    const std::string absent = folder.folder() + "no-such-folder/";
    EXPECT_EQ(errorOf(absent), "formation folder \"" + absent + "\" does not exist or is no folder");
    const std::string file = folder.write("plain-file", "");
    // A path to a plain file is refused with the same words as a missing folder.
    EXPECT_EQ(errorOf(file), "formation folder \"" + file + "\" does not exist or is no folder");
}

TEST(DelaunayFormationFactoryTest, EverySlotMustBeFilled) {
    TemporaryFolder folder;
    folder.write("default-formation.conf", fixedFormation(0, 0));
    folder.write("own-goal-kick-formation.conf", fixedFormation(0, 0));
    // All missing stems are listed in one message, separated by commas, so each absent file is
    // named at once.
    EXPECT_EQ(errorOf(folder.folder()), "formation folder \"" + folder.folder() +
                                            "\" lacks \"opponent-goal-kick-formation.conf\", "
                                            "\"own-corner-kick-formation.conf\"");
}

TEST(DelaunayFormationFactoryTest, AFaultyFileStopsTheStartWithItsName) {
    TemporaryFolder folder;
    writeAllFour(folder);
    const std::string bad = folder.write("own-corner-kick-formation.conf", "Ball 0 0\n1 0 0\n-----\n");
    EXPECT_EQ(errorOf(folder.folder()),
              "formation file \"" + bad + "\", line 3: sample from line 1 has 1 players, 11 expected");

    // Samples on one line leave nothing to interpolate in.
    std::string inLine;
    // The balls are at x = 0, 10 and 20, all on y = 0, so the three samples lie on one line.
    for (int i = 0; i < 3; ++i) {
        inLine += "Ball " + std::to_string(10 * i) + " 0\n";
        for (int k = 1; k <= 11; ++k) {
            inLine += std::to_string(k) + " 0 0\n";
        }
        inLine += "End\n";
    }
    // This overwrites the same file, so bad still names it.
    folder.write("own-corner-kick-formation.conf", inLine);
    // A triangulation fault names only the file, with no line, and counts the samples.
    EXPECT_NE(errorOf(folder.folder()).find("formation file \"" + bad + "\": the ball positions of its 3 samples span no triangle"),
              std::string::npos);
    // A header alone parses to zero samples. The failure then comes from the triangulation, not
    // from the parser.
    folder.write("own-corner-kick-formation.conf", "just a header\n");
    EXPECT_NE(errorOf(folder.folder()).find("of its 0 samples span no triangle"), std::string::npos);
}

} // namespace
