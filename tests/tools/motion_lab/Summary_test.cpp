/*
 * Checks Summary, which gathers TrialResult records from repeated runs into one row per label and
 * figure, with a median, a worst value and a run count, and prints the rows as a table. Input and
 * text entries never become rows. A yes/no figure shows its count of yeses as the median. A figure
 * recorded as missing is left out of the run count, and one never measured still gets a row with a
 * dash.
 */
#include "Summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using motion_lab::Summary;
using motion_lab::TrialResult;
using Better = TrialResult::Better;

// One backward-walk run: vx is the commanded input, achieved_vx is better more negative, drift is
// better near zero, a fall is worse, and the note is plain text.
TrialResult walkRun(int run, double achievedVx, double drift, bool fell) {
    TrialResult result("walk", "walk-backward", run);
    result.add("vx", -0.3, Better::INPUT)
        .add("achieved_vx", achievedVx, Better::LOWER)
        .add("lateral_drift", drift, Better::NEAR_ZERO)
        .add("fell", fell, Better::LOWER)
        .add("note", "text is not summarised");
    return result;
}

// Returns the row with this label and figure, or nullptr when the summary made none, so tests can
// check that a row is absent.
const Summary::Row *row(const std::vector<Summary::Row> &rows, const std::string &label, const std::string &figure) {
    for (const auto &r : rows) {
        if (r.label == label && r.figure == figure) {
            return &r;
        }
    }
    return nullptr;
}

TEST(SummaryTest, MedianOfOddAndEvenCounts) {
    EXPECT_DOUBLE_EQ(Summary::median({3.0, 1.0, 2.0}), 2.0);
    // An even count averages the middle two: sorted 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5; no values
    // at all give NaN.
    EXPECT_DOUBLE_EQ(Summary::median({4.0, 1.0, 3.0, 2.0}), 2.5);
    EXPECT_TRUE(std::isnan(Summary::median({})));
}

TEST(SummaryTest, WorstIsTheFarEndFromBetter) {
    Summary summary;
    // Backward walking: more negative is better, so the worst is the
    // slowest; drift is worst farthest from zero, whatever its sign.
    summary.add(walkRun(1, -0.29, 0.05, false));
    summary.add(walkRun(2, -0.20, -0.12, true));
    summary.add(walkRun(3, -0.28, 0.08, false));
    const auto rows = summary.rows();

    ASSERT_TRUE(row(rows, "walk-backward", "achieved_vx"));
    // Sorted -0.29, -0.28, -0.20 gives median -0.28; with LOWER better the worst is the highest,
    // -0.2. Drift's worst is -0.12, since it is farther from zero than 0.08 or 0.05.
    EXPECT_EQ(row(rows, "walk-backward", "achieved_vx")->median, "-0.28");
    EXPECT_EQ(row(rows, "walk-backward", "achieved_vx")->worst, "-0.2");
    EXPECT_EQ(row(rows, "walk-backward", "lateral_drift")->worst, "-0.12");
    // One fall in three runs, and a single yes already makes the worst yes.
    EXPECT_EQ(row(rows, "walk-backward", "fell")->median, "1/3 yes");
    EXPECT_EQ(row(rows, "walk-backward", "fell")->worst, "yes");
    EXPECT_EQ(row(rows, "walk-backward", "fell")->runs, 3);
    EXPECT_FALSE(row(rows, "walk-backward", "vx")) << "inputs are not results";
    EXPECT_FALSE(row(rows, "walk-backward", "note"));
}

TEST(SummaryTest, GoodYesNoFiguresAreWorstWhenAnyRunSaidNo) {
    Summary summary;
    for (bool stood : {true, false, true}) {
        TrialResult result("getup-back", "getup-back", 1);
        result.add("stood_up", stood, Better::HIGHER);
        stood ? result.add("time_to_stand", 3.5, Better::LOWER) : result.addMissing("time_to_stand", Better::LOWER);
        summary.add(result);
    }
    const auto rows = summary.rows();
    EXPECT_EQ(row(rows, "getup-back", "stood_up")->median, "2/3 yes");
    EXPECT_EQ(row(rows, "getup-back", "stood_up")->worst, "no");
    EXPECT_EQ(row(rows, "getup-back", "time_to_stand")->runs, 2) << "only the runs that measured it";
}

TEST(SummaryTest, FiguresNeverMeasuredShowADash) {
    Summary summary;
    TrialResult result("stand", "stand", 1);
    result.addMissing("fall_time", Better::HIGHER);
    summary.add(result);
    const auto rows = summary.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].median, "-");
    EXPECT_EQ(rows[0].runs, 0);
}

TEST(SummaryTest, TableGroupsByVariantInTheOrderRun) {
    Summary summary;
    TrialResult left("kick", "kick-left", 1);
    left.add("distance", 1.5, Better::HIGHER);
    TrialResult right("kick", "kick-right", 1);
    right.add("distance", 2.5, Better::HIGHER);
    summary.add(left);
    summary.add(right);
    // A second kick-left run added after kick-right: its median is (1.5 + 0.5) / 2 = 1 and its
    // worst, with HIGHER better, is 0.5. Kick-left still prints first because it was added first.
    left = TrialResult("kick", "kick-left", 2);
    left.add("distance", 0.5, Better::HIGHER);
    summary.add(left);

    std::ostringstream out;
    summary.print(out);
    EXPECT_EQ(out.str(), "trial       figure        median       worst  runs\n"
                         "kick-left   distance           1         0.5     2\n"
                         "kick-right  distance         2.5         2.5     1\n");
}

} // namespace
