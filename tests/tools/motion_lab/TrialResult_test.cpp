/*
 * Checks TrialResult's JSON output. Each result is one line with trial, label and run first, then
 * each entry in the order added. Numbers are rounded to at most four decimals. Missing, NaN and
 * infinite values become null, and text is escaped.
 */
#include "TrialResult.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using motion_lab::TrialResult;
using Better = TrialResult::Better;

TEST(TrialResultTest, OneJsonObjectOnOneLineInTheOrderAdded) {
    TrialResult result("walk", "walk-forward", 2);
    result.add("vx", 0.6, Better::INPUT)
        .add("mode", 5, Better::INPUT)
        .add("achieved_vx", 0.51234567, Better::HIGHER)
        .add("heading_drift_deg", -0.00001, Better::NEAR_ZERO)
        .add("distance", 12.0, Better::HIGHER)
        .add("fell", false, Better::LOWER)
        .addMissing("fall_time", Better::HIGHER)
        .add("speed", std::numeric_limits<double>::quiet_NaN(), Better::HIGHER)
        .add("lying_on", "front");
    // 0.51234567 becomes 0.5123, -0.00001 rounds to 0 without a sign, and 12.0 loses its trailing
    // zeros.
    EXPECT_EQ(result.toJsonLine(),
              "{\"trial\":\"walk\",\"label\":\"walk-forward\",\"run\":2,\"vx\":0.6,\"mode\":5,"
              "\"achieved_vx\":0.5123,\"heading_drift_deg\":0,\"distance\":12,\"fell\":false,"
              "\"fall_time\":null,\"speed\":null,\"lying_on\":\"front\"}");
}

TEST(TrialResultTest, TextIsEscaped) {
    TrialResult result("kick", "kick-left", 1);
    result.add("error", "the \"ball\"\\\nmoved\x01");
    EXPECT_EQ(result.toJsonLine(), "{\"trial\":\"kick\",\"label\":\"kick-left\",\"run\":1,"
                                   "\"error\":\"the \\\"ball\\\"\\\\\\nmoved\\u0001\"}");
}

TEST(TrialResultTest, NumbersCarryAtMostFourDecimals) {
    EXPECT_EQ(TrialResult::jsonNumber(-0.29056), "-0.2906");
    EXPECT_EQ(TrialResult::jsonNumber(68.75493541), "68.7549");
    EXPECT_EQ(TrialResult::jsonNumber(-0.0), "0");
    EXPECT_EQ(TrialResult::jsonNumber(100.0), "100");
    EXPECT_EQ(TrialResult::jsonNumber(std::numeric_limits<double>::infinity()), "null");
}

} // namespace
