/*
 * Tests which heard teammate reports are believable and how a report takes its fields from a
 * HearData. A report is believed only from another player, with non-empty text, a uniform number
 * from 1 to 11 and a sender that is not fallen.
 */
#include "modeling/TeammateReport.h"

#include <gtest/gtest.h>

#include "representations/HearData.h"

namespace {

using modeling::TeammateReport;

TEST(TeammateReport, OnlyAStandingTeammateNumberedOneToElevenIsBelieved) {
    struct Case {
        const char *name;
        int number;
        bool fromSelf, emptyText, fallen;
        bool believed;
    };
    // Each case changes one condition from the believed base case, so a failure points at that one
    // check.
    for (const Case &c : {Case{"number 1", 1, false, false, false, true},
                          Case{"number 11", 11, false, false, false, true},
                          Case{"number 0", 0, false, false, false, false},
                          Case{"number 12", 12, false, false, false, false},
                          Case{"own message", 5, true, false, false, false},
                          Case{"empty text", 5, false, true, false, false},
                          Case{"sender fallen", 5, false, false, true, false}}) {
        TeammateReport report;
        report.uniformNumber = c.number;
        report.fromSelf = c.fromSelf;
        report.emptyText = c.emptyText;
        report.senderFallen = c.fallen;
        EXPECT_EQ(report.isBelievable(), c.believed) << c.name;
    }
}

TEST(TeammateReport, TakesTheHeardFields) {
    // The text is not decoded here, so the uniform number stays 0 and the report is not believed.
    const TeammateReport report = TeammateReport::of(representations::HearData("Tesmera", 12.5, false, 30.0, "g0Ab"));
    EXPECT_DOUBLE_EQ(report.time, 12.5);
    EXPECT_FALSE(report.fromSelf);
    EXPECT_FALSE(report.emptyText);
    EXPECT_EQ(report.uniformNumber, 0) << "not decoded";
    EXPECT_FALSE(report.isBelievable());
    // A default HearData counts as empty text.
    EXPECT_TRUE(TeammateReport::of(representations::HearData()).emptyText);
}

} // namespace
