#include "representations/HearData.h"

#include <gtest/gtest.h>

namespace representations {
namespace {

void expectUndecoded(const HearData &data) {
    EXPECT_EQ(data.getUniformNumber(), 0);
    EXPECT_FALSE(data.isFallen());
    EXPECT_EQ(data.getHeardBallXPosition(), 0.0);
    EXPECT_EQ(data.getHeardBallYPosition(), 0.0);
    EXPECT_EQ(data.getHeardAgentXPosition(), 0.0);
    EXPECT_EQ(data.getHeardAgentYPosition(), 0.0);
    EXPECT_EQ(data.getCycle(), 0.0);
    EXPECT_EQ(data.getPlayerClosestToBall(), 11);
    EXPECT_TRUE(data.getRoleAssigment().empty());
}

TEST(HearDataTest, DefaultIsUnknownTeamFromSelf) {
    const HearData data;
    EXPECT_EQ(data.getTeam(), "unknown");
    EXPECT_TRUE(data.isFromSelf());
    EXPECT_EQ(data.getTime(), 0.0);
    EXPECT_EQ(data.getDirection(), 0.0);
    EXPECT_EQ(data.getMessage(), "");
    expectUndecoded(data);
}

TEST(HearDataTest, RawConstructorKeepsWhatWasHeard) {
    const HearData data("Tesmera", 12.5, false, -0.4, "AQIDBAUGBwgJ");
    EXPECT_EQ(data.getTeam(), "Tesmera");
    EXPECT_EQ(data.getTime(), 12.5);
    EXPECT_EQ(data.getHeardServerTime(), 12.5);
    EXPECT_FALSE(data.isFromSelf());
    EXPECT_EQ(data.getDirection(), -0.4);
    EXPECT_EQ(data.getMessage(), "AQIDBAUGBwgJ");
    expectUndecoded(data);
}

TEST(HearDataTest, HasStartedSkipsFirstSecondsOfEachHalf) {
    const struct {
        double time;
        bool started;
    } cases[] = {
        {0.0, false}, {3.0, false}, {3.02, true}, {299.98, true}, {300.0, false}, {303.0, false}, {303.02, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HearData("Tesmera", c.time, false, 0.0, "x").hasStarted(), c.started) << c.time;
    }
}

} // namespace
} // namespace representations
