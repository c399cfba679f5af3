/*
 * Checks a game state perceptor built from parsed GS expressions, whose entries are read by key in
 * any order and any subset, with unknown keys and empty entries skipped. In these cases only the
 * expression with a unum entry reports isFirstTime. Scores, time and uniform number must be
 * numbers, or construction throws boost::bad_lexical_cast.
 */
#include "perception/GameStatePerceptor.h"

#include <gtest/gtest.h>

#include "perception/PerceptionTestSupport.h"

namespace perception {
namespace {

using testing::ParsedExpression;

TEST(GameStatePerceptorTest, FirstExpressionCarriesNumberAndSide) {
    ParsedExpression parsed("(GS (unum 7) (team right) (sl 2) (sr 3) (t 12.50) (pm BeforeKickOff))");
    const GameStatePerceptor perceptor(parsed.node());
    EXPECT_TRUE(perceptor.isFirstTime());
    EXPECT_EQ(perceptor.getUniformNumber(), 7);
    // "right" gives side 1 here, and "left" gives 0 below.
    EXPECT_EQ(perceptor.getPlaySide(), 1);
    EXPECT_EQ(perceptor.getScoreLeft(), 2);
    EXPECT_EQ(perceptor.getScoreRight(), 3);
    EXPECT_DOUBLE_EQ(perceptor.getGameTime(), 12.5);
    EXPECT_EQ(perceptor.getPlayMode(), "BeforeKickOff");
}

TEST(GameStatePerceptorTest, LaterExpressionLeavesNumberAndSideUnset) {
    ParsedExpression parsed("(GS (sl 0) (sr 1) (t 0.00) (pm PlayOn))");
    const GameStatePerceptor perceptor(parsed.node());
    EXPECT_FALSE(perceptor.isFirstTime());
    // Without a unum entry the uniform number stays 0.
    EXPECT_EQ(perceptor.getUniformNumber(), 0);
    // Without a team entry the side is 2, the same value an unrecognised side name gives below.
    EXPECT_EQ(perceptor.getPlaySide(), 2);
    EXPECT_EQ(perceptor.getScoreRight(), 1);
    EXPECT_EQ(perceptor.getPlayMode(), "PlayOn");
}

TEST(GameStatePerceptorTest, EntriesInAnyOrderAndSubset) {
    const struct {
        const char *text;
        int side;
        double time;
        const char *playMode;
    } cases[] = {
        {"(GS (pm PlayOn) (team left) (t 3.5))", 0, 3.5, "PlayOn"},
        // Only "left" and "right" name a side.
        {"(GS (team Left) (t 1))", 2, 1.0, ""},
        {"(GS (team middle))", 2, 0.0, ""},
        // Unknown keys and entries without a value are ignored.
        {"(GS (xyz 5) (pm) (t 2))", 2, 2.0, ""},
        {"(GS)", 2, 0.0, ""},
    };
    for (const auto &c : cases) {
        ParsedExpression parsed(c.text);
        const GameStatePerceptor perceptor(parsed.node());
        EXPECT_EQ(perceptor.getPlaySide(), c.side) << c.text;
        EXPECT_DOUBLE_EQ(perceptor.getGameTime(), c.time) << c.text;
        EXPECT_EQ(perceptor.getPlayMode(), c.playMode) << c.text;
        // None of these expressions carries unum, so none counts as the first.
        EXPECT_FALSE(perceptor.isFirstTime()) << c.text;
    }
}

TEST(GameStatePerceptorTest, NonNumericStrictEntriesAreErrors) {
    // The scores and the uniform number reject a fraction or a word, and the time rejects "1:00".
    for (const char *text : {"(GS (sl 1.5))", "(GS (sr x))", "(GS (t 1:00))", "(GS (unum seven))"}) {
        ParsedExpression parsed(text);
        EXPECT_THROW(GameStatePerceptor perceptor(parsed.node()), boost::bad_lexical_cast) << text;
    }
}

} // namespace
} // namespace perception
